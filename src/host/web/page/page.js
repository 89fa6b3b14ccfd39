// The page around the game. Before the game starts it fetches the start pack and the saved folder;
// then it keeps the back button in the game, saves as the page is hidden, and leaves a worker that
// keeps the game for play without a network.
'use strict';

var Module = (function () {
  const canvas = document.getElementById('canvas');
  const cover = document.getElementById('start');
  const coverText = document.getElementById('start-text');
  const coverFill = document.getElementById('start-fill');
  const kDataSyncPeriod = 5000;  // milliseconds between copies of the saved folder to storage

  let syncing = false, syncAgain = false, leaving = false, pushed = false;

  // The saved folder (the device's identifier, the in-page service's scores) lives in IndexedDB.
  function syncData() {
    if (typeof FS === 'undefined' || !FS.syncfs) return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) console.warn('The saved folder cannot be kept:', error);
      if (syncAgain) {
        syncAgain = false;
        syncData();
      }
    });
  }

  function loadData() {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('zevor-data');
    FS.syncfs(true, (error) => {
      if (error) console.warn('The saved folder cannot be read:', error);
      removeRunDependency('zevor-data');
    });
  }

  // The start pack: the start-up road's and the lobby's files, one after another.
  async function fetchStart() {
    const index = await (await fetch('start.json')).json();
    const reply = await fetch('start.pack');
    if (!reply.ok) throw new Error('the start pack is missing (' + reply.status + ')');
    const total = index.files.reduce((sum, file) => sum + file.size, 0);
    const bytes = new Uint8Array(total);
    const reader = reply.body.getReader();
    for (let got = 0;;) {
      const {done, value} = await reader.read();
      if (done) break;
      bytes.set(value, got);
      got += value.length;
      coverFill.style.width = (100 * got / total).toFixed(1) + '%';
    }
    for (const file of index.files) {
      const where = '/assets/' + file.path;
      FS.mkdirTree(where.substring(0, where.lastIndexOf('/')));
      FS.writeFile(where, bytes.subarray(file.offset, file.offset + file.size));
    }
  }

  function loadStart() {
    addRunDependency('zevor-start');
    fetchStart().then(() => removeRunDependency('zevor-start'), (error) => {
      module.zevorFailed('The game could not be fetched: ' + error.message +
                         '. Check the connection and reload the page.');
    });
  }

  // The back button stays in the game: an entry of the page's own sits over the one it was opened
  // with, and each back press takes it, tells the game, and puts it back. Browsers honour an entry
  // made after a touch, so it is made at the first one. Each entry counts the game's entries at
  // and below it, a reload's included, so that leaving goes back past all of them.
  function ours() { return (history.state && history.state.zevor) || 0; }
  function keepBackInGame() {
    if (!ours()) history.replaceState({zevor: 1}, '');
    const push = () => {
      if (pushed) return;
      pushed = true;
      history.pushState({zevor: ours() + 1}, '');
    };
    window.addEventListener('pointerdown', push, {capture: true});
    window.addEventListener('keydown', push, {capture: true});
    window.addEventListener('popstate', () => {
      if (leaving) return;
      module.zevorBackPresses++;
      pushed = false;
      push();
    });
  }

  // SDL checks the framebuffer each time it starts drawing into a texture, and in a browser that
  // check is a round trip to the process that draws, which answers only once it has drawn all that
  // was asked before. A framebuffer found whole with a texture stays whole until a texture's
  // storage is made anew or something is deleted or attached otherwise, so until then its answer
  // is kept. Each context keeps its own.
  function keepWholeFramebuffers(api) {
    if (typeof api === 'undefined') return;
    const {prototype} = api;
    const known = new WeakMap();  // context: {bound, attached, whole}
    const of = (gl) => {
      if (!known.has(gl)) known.set(gl, {bound: null, attached: new WeakMap(), whole: new WeakMap()});
      return known.get(gl);
    };
    const forgetting = (name) => {
      const call = prototype[name];
      prototype[name] = function (...args) {
        of(this).whole = new WeakMap();
        return call.apply(this, args);
      };
    };
    for (const name of ['texImage2D', 'texStorage2D', 'copyTexImage2D', 'deleteTexture',
                        'deleteFramebuffer', 'framebufferRenderbuffer', 'renderbufferStorage']) {
      if (prototype[name]) forgetting(name);
    }
    const {bindFramebuffer, framebufferTexture2D, checkFramebufferStatus} = prototype;
    prototype.bindFramebuffer = function (target, framebuffer) {
      of(this).bound = target === this.FRAMEBUFFER ? framebuffer : undefined;  // else unknown
      return bindFramebuffer.call(this, target, framebuffer);
    };
    prototype.framebufferTexture2D = function (target, attachment, kind, texture, level) {
      const state = of(this);
      if (state.bound && target === this.FRAMEBUFFER && attachment === this.COLOR_ATTACHMENT0 &&
          kind === this.TEXTURE_2D && level === 0) {
        state.attached.set(state.bound, texture);
      } else {
        state.whole = new WeakMap();
        if (state.bound) state.attached.delete(state.bound);
      }
      return framebufferTexture2D.call(this, target, attachment, kind, texture, level);
    };
    prototype.checkFramebufferStatus = function (target) {
      const state = of(this), framebuffer = target === this.FRAMEBUFFER ? state.bound : null;
      const texture = framebuffer ? state.attached.get(framebuffer) : null;
      if (texture && state.whole.get(framebuffer) === texture) return this.FRAMEBUFFER_COMPLETE;
      const status = checkFramebufferStatus.call(this, target);
      if (texture && status === this.FRAMEBUFFER_COMPLETE) state.whole.set(framebuffer, texture);
      return status;
    };
  }

  function whenHidden() {
    if (module._zevor_page_hidden) module._zevor_page_hidden();
    syncData();
  }

  function firstFrame() {
    cover.style.display = 'none';
    performance.mark('zevor-first-frame');
    setInterval(syncData, kDataSyncPeriod);
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('sw.js').catch((error) => {
        console.warn('The game cannot be kept for play offline:', error);
      });
    }
  }

  const module = {
    canvas,
    zevorBackPresses: 0,
    preRun: [loadData, loadStart],
    postRun: [() => {
      module.zevorRunning = true;
      requestAnimationFrame(() => requestAnimationFrame(firstFrame));
    }],
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    zevorFailed(message) {
      cover.style.display = '';
      cover.classList.add('failed');
      coverText.textContent = message;
    },
    // What the game shows, for the page's tests: "scene", "texts", "controls", "where
    // Class.Operation" (the page's point that touches a control bound to it) or "get Key"; and
    // for its benchmark "call Class.Operation".
    zevorAsk(question) {
      if (!module.zevorRunning) return null;
      const size = module.lengthBytesUTF8(question) + 1;
      const text = module._malloc(size);
      module.stringToUTF8(question, text, size);
      const answer = module.UTF8ToString(module._zevor_probe(text));
      module._free(text);
      return JSON.parse(answer);
    },
    // The player has quit: back past the page's own entry to whatever it was opened from.
    zevorLeave() {
      leaving = true;
      syncData();
      history.go(-ours());
      setTimeout(() => module.zevorFailed('The game has ended. You can close this tab.'), 800);
    },
  };

  keepWholeFramebuffers(window.WebGLRenderingContext);
  keepWholeFramebuffers(window.WebGL2RenderingContext);
  keepBackInGame();
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') whenHidden();
  });
  window.addEventListener('pagehide', whenHidden);
  return module;
})();
