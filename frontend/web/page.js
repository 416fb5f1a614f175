// The page's wiring: the form is on the page already, and takes typing at once; this starts the
// program's module, hands it every event of the form, of the box and of the window once it has
// taken the form over, and answers a press that the page's first script kept (index.html).
// Everything decided (calculation, marks, layout, keys, messages) is the module's.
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
  // The module's path is the program's name, which its title comes from. The program runs as
  // soon as the module is ready, in the same task. Its start-up routine returns once the form is
  // shown, and a page has no process to end then: nothing is thrown to end it.
  const pendulix = await Pendulix({thisProgram: decodeURIComponent(moduleUrl.pathname),
                                   quit() {}});
  const pass = (event) => pendulix.DispatchEvent(event);
  const form = document.querySelector('.frame');
  document.removeEventListener('click', keepEarlyPress);
  for (const type of ['click', 'input', 'keydown'])
    form.addEventListener(type, pass);
  const box = document.getElementById('ErrorBox');
  box.addEventListener('close', pass);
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
  document.documentElement.dataset.ready = 'true';
  performance.mark('pendulix-ready');
  if (pressedEarly)
    answerEarlyPress();
  // Offline after the first visit: the service worker comes once the page is ready and the
  // browser idle, so that neither it nor what it keeps is on the way to the first result.
  if ('serviceWorker' in navigator) {
    (window.requestIdleCallback ?? setTimeout)(() => {
      navigator.serviceWorker.register('service-worker.js').catch(() => {});
    });
  }
})();

// A press kept from before the program arrived is answered as the fields were at the press; what
// the user typed after it comes after the answer, as it would have, with their selection in it.
function answerEarlyPress() {
  const typedSince = [...entriesAtPress].filter(([field, value]) => field.value !== value)
                         .map(([field]) => [field, field.value, field.selectionStart,
                                            field.selectionEnd, field.selectionDirection]);
  for (const [field] of typedSince)
    field.value = entriesAtPress.get(field);
  pressedEarly.click();
  for (const [field, value, start, end, direction] of typedSince) {
    field.value = value;
    field.setSelectionRange(start, end, direction);
    field.dispatchEvent(new Event('input', {bubbles: true}));
  }
}
