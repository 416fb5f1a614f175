// The page's wiring: it starts the program's module and hands it every event of the form, of the
// box and of the window. Everything decided (calculation, marks, layout, keys, messages) is the
// module's.
'use strict';

// A page opened from a disk may fetch no other file: it loads the module with its WebAssembly
// inside.
function loadModule() {
  const name = location.protocol === 'file:' ? 'Pendulix.standalone.js' : 'Pendulix.js';
  const url = new URL(name, document.baseURI);
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = url.href;
    script.onload = () => resolve(url);
    script.onerror = () => reject(new Error(`${name} could not be loaded`));
    document.head.appendChild(script);
  });
}

(async () => {
  const moduleUrl = await loadModule();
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
  // A browser may change the density without resizing the viewport: a change of resolution is
  // passed on as a resize.
  const watchDensity = () => {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => {
      window.dispatchEvent(new Event('resize'));
      watchDensity();
    }, {once: true});
  };
  watchDensity();
  // For the page's tests: the module's exported functions (the protocol, the layout).
  window.pendulixModule = pendulix;
  document.documentElement.dataset.ready = 'true';
  performance.mark('pendulix-ready');
})();

// Offline after the first visit.
if ('serviceWorker' in navigator)
  navigator.serviceWorker.register('service-worker.js').catch(() => {});
