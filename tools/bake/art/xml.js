import {DOMParser, XMLSerializer} from '@xmldom/xmldom';

export const namespaces = {
  'xmlns': 'http://www.w3.org/2000/svg',
  'xmlns:xlink': 'http://www.w3.org/1999/xlink',
};

// The root element of a document. Even a warning from the parser is an error.
export function parse(text) {
  let complaint;
  const onError = (level, message, {locator}) => {
    complaint ??= `line ${locator?.lineNumber}: ${message}`;
    throw new Error(message);
  };
  try {
    const xmlns = {xlink: namespaces['xmlns:xlink']};
    return new DOMParser({onError, xmlns}).parseFromString(text, 'image/svg+xml').documentElement;
  } catch (error) {
    throw new Error(complaint ?? error.message);
  }
}

export const childElements = (element) =>
    Array.from(element.childNodes).filter((node) => node.nodeType === node.ELEMENT_NODE);

export const attributesOf = (element) =>
    Object.fromEntries(Array.from(element.attributes, ({name, value}) => [name, value]));

export const escape = (text) => String(text).replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);

export function tag(name, attributes, content = '') {
  const pairs = Object.entries(attributes).map(([key, value]) => ` ${key}="${escape(value)}"`);
  return `<${name}${pairs.join('')}>${content}</${name}>`;
}

// The markup inside `element`, without comments; `write` gives that of each child element.
export function contentOf(element, write = markupOf) {
  return Array.from(element.childNodes, (node) => {
    if (node.nodeType === node.ELEMENT_NODE) return write(node);
    return node.nodeType === node.COMMENT_NODE ? '' : new XMLSerializer().serializeToString(node);
  }).join('');
}

export const markupOf = (element) => tag(element.tagName, attributesOf(element), contentOf(element));

const idPattern = /(\sid=")([^"]+)/g;
const referencePattern = /(href="#|url\(\s*(?:'|&#34;)?#)([^"')&\s]*)/g;
const matchesOf = (pattern, markup) => new Set(Array.from(markup.matchAll(pattern), (m) => m[2]));

export const idsIn = (markup) => matchesOf(idPattern, markup);
export const referencesIn = (markup) => matchesOf(referencePattern, markup);

// Renames the ids that `markup` defines, so that it can stand beside markup with the same ids.
export function prefixIds(markup, prefix) {
  const own = idsIn(markup);
  const rename = (whole, lead, id) => (own.has(id) ? `${lead}${prefix}${id}` : whole);
  return markup.replace(idPattern, rename).replace(referencePattern, rename);
}
