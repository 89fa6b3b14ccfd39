import {childElements, markupOf} from './xml.js';

// What a sprite can refer to: the definitions and templates of its sheet, then the shared ones.
export class Scope {
  #definitions = new Map();
  #templates = new Map();
  #styles = [];

  constructor(outer) { this.outer = outer; }

  // Takes in everything at the top of a file or in its <defs>, but for its sprites.
  add(parent) {
    for (const element of childElements(parent)) {
      if (element.tagName === 'defs') this.add(element);
      else if (element.tagName === 'style') this.#styles.push(markupOf(element));
      else if (element.tagName === 'template') define(this.#templates, element);
      else if (element.tagName !== 'svg' || parent.tagName === 'defs') this.#addDefinition(element);
    }
  }

  #addDefinition(element) {
    if (element.hasAttribute('id')) define(this.#definitions, element);
    else childElements(element).forEach((child) => this.#addDefinition(child));
  }

  definition(id) { return this.#definitions.get(id) ?? this.outer?.definition(id); }
  template(id) { return this.#templates.get(id) ?? this.outer?.template(id); }
  styles() { return (this.outer?.styles() ?? '') + this.#styles.join(''); }
}

export function define(table, element) {
  const id = element.getAttribute('id');
  if (!id) throw new Error(`line ${element.lineNumber}: <${element.tagName}> needs an id`);
  if (table.has(id)) throw new Error(`line ${element.lineNumber}: "${id}" is defined twice`);
  table.set(id, element);
}
