// The page's wiring: it starts the program's module and hands it every event of the form, of the
// box and of the window. Everything decided (calculation, marks, layout, keys, messages) is the
// module's.
'use strict';

(async () => {
  const moduleUrl = new URL('Pendulix.js', document.baseURI);
  // The module's path is the program's name, which its title comes from.
  const pendulix = await Pendulix({thisProgram: decodeURIComponent(moduleUrl.pathname)});
  const pass = (event) => pendulix.HandleEvent(event);
  const form = document.getElementById('Form17');
  for (const type of ['click', 'input', 'keydown'])
    form.addEventListener(type, pass);
  const box = document.getElementById('ErrorBox');
  box.addEventListener('close', pass);
  box.addEventListener('cancel', pass);
  // A zoom changes the density of the page; a new language changes the marks.
  window.addEventListener('resize', pass);
  window.addEventListener('languagechange', pass);
  // For the page's tests: the module's exported functions (the protocol, the layout).
  window.pendulixModule = pendulix;
  document.documentElement.dataset.ready = 'true';
  performance.mark('pendulix-ready');
})();

// Offline after the first visit.
if ('serviceWorker' in navigator)
  navigator.serviceWorker.register('service-worker.js').catch(() => {});
