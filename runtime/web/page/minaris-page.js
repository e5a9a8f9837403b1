// The page's start-up and its interface for scripts, on window.minaris:
// `ready`, a promise resolved once the form is painted (rejected with the
// page's message when the address names a board that is no problem);
// `exports()`, the module's exports named FE$; `runScript(text, options)`.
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

  window.minaris = api;
})();
