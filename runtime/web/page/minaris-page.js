// The page's start-up and its interface for scripts, on window.minaris:
// `ready`, a promise resolved once the form is painted (rejected with the
// page's message when the address names a board that is no problem);
// `exports()`, the module's exports named FE$; `runScript(text, options)`;
// `memory()` and `lastRunMemory`, the WebAssembly memory's bytes.
(function () {
  'use strict';
  var api = {};
  var settle = {};
  api.ready = new Promise(function (resolve, reject) { settle.resolve = resolve; settle.reject = reject; });
  var game = null;

  function notice(text) {
    var element = document.getElementById('minaris-notice');
    element.textContent = text;
    element.hidden = false;
  }

  api.ready.catch(function () {});
  createMinaris({
    preRun: [function (module) {
      game = module;
      module.page.onPainted = function () { settle.resolve(); };
      var refuse = module.page.refuse;
      module.page.refuse = function (text) {
        refuse(text);
        settle.reject(new Error(text));
      };
    }],
    onLoadError: function (error) {
      notice(String(error));
      settle.reject(error);
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); }
  }).catch(function (error) {
    notice(String(error));
    settle.reject(error);
  });

  // The bytes of the page's game's WebAssembly memory, its peak; the last
  // script run's is api.lastRunMemory once it has ended.
  api.memory = function () { return game && game.page ? game.page.memoryBytes() : 0; };

  api.exports = function () {
    if (!game || !game.rawExports) return [];
    return Object.keys(game.rawExports).filter(function (name) { return name.indexOf('FE$') === 0; });
  };

  // The game menu from the page around the form: never inside the form's area.
  var button = document.getElementById('minaris-game-menu');
  if (button) {
    button.addEventListener('click', function () {
      if (!game || !game.page) return;
      var box = button.getBoundingClientRect();
      game.page.openGameMenuAt(box.left, box.bottom);
    });
  }

  // The lines that minaris-script prints for the script, each ending "\n";
  // options {language, problem} as its --language and --problem. Each run is
  // a fresh instance of the module, as each desktop run is a fresh program,
  // its form in a stage of its own off the page. A script that the driver
  // refuses rejects with the driver's line on standard error.
  var runs = Promise.resolve();
  api.runScript = function (text, options) {
    var run = function () {
      return new Promise(function (resolve, reject) {
        var stage = document.createElement('div');
        stage.className = 'minaris-script-stage';
        stage.setAttribute('aria-hidden', 'true');
        document.body.appendChild(stage);
        var scriptRun = { text: String(text), options: options || {}, stage: stage, output: [], failure: null };
        var instance = null;
        scriptRun.done = function (code) {
          stage.remove();
          api.lastRunMemory = scriptRun.memoryBytes;
          api.shots = instance && instance.shots ? instance.shots : {};
          if (scriptRun.failure !== null && code === 2) reject(new Error(scriptRun.failure));
          else resolve(scriptRun.output.join(''));
        };
        createMinaris({
          scriptRun: scriptRun,
          preRun: [function (module) { instance = module; }],
          onLoadError: function (error) { stage.remove(); reject(error); },
          print: function (line) { console.log(line); },
          printErr: function (line) { console.warn(line); }
        }).catch(function (error) { stage.remove(); reject(error); });
      });
    };
    // One run at a time: each takes the page's keyboard focus for its keys.
    var result = runs.then(run, run);
    runs = result.catch(function () {});
    return result;
  };

  window.minaris = api;
})();
