import {attributesOf, contentOf, escape, markupOf, parse, prefixIds, tag} from './xml.js';

const maxDepth = 16;

// Replaces the uses of templates within one sprite by what they stand for.
export class Expander {
  #instances = 0;

  constructor(scope) { this.scope = scope; }

  // The attributes and the content of `element`, with no template left in them. `outer` holds the
  // values of the templates around it.
  expand(element, outer = {}, depth = 0) {
    const own = attributesOf(element);
    const children = contentOf(element, (child) => this.markup(child, outer, depth));
    const name = own['data-template'];
    if (name === undefined) return {attributes: own, content: children};
    if (depth > maxDepth) throw new Error(`template "${name}" uses itself`);

    const template = this.scope.template(name);
    if (!template) throw new Error(`unknown template "${name}"`);
    const {id, 'data-template': base, ...defaults} = attributesOf(template);
    if (defaults.width && defaults.height) {
      defaults.viewBox ??= `0 0 ${defaults.width} ${defaults.height}`;
    }
    const {'data-template': used, ...attributes} = {...defaults, ...own};
    const values = {...outer, ...attributes};

    // A template that is itself a use of another is drawn over that one.
    const body = fill(contentOf(template, markupOf), values, name);
    const instance = parse(tag('svg', base ? {...attributes, 'data-template': base} : attributes, body));
    const expanded = this.expand(instance, values, depth + 1);
    return {attributes: expanded.attributes, content: expanded.content + children};
  }

  markup(element, outer = {}, depth = 0) {
    const {attributes, content} = this.expand(element, outer, depth);
    if (!element.hasAttribute('data-template')) return tag(element.tagName, attributes, content);
    // Each use within a picture keeps its gradients and clips to itself.
    return tag(element.tagName, {overflow: 'visible', ...attributes},
               prefixIds(content, `use${++this.#instances}.`));
  }
}

function fill(markup, values, template) {
  return markup.replace(/\{([\w-]+)\}/g, (whole, key) => {
    const value = values[`data-${key}`] ?? values[key];
    if (value === undefined) throw new Error(`template "${template}" needs data-${key}`);
    return escape(value);
  });
}
