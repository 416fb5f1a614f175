// The page's script on the floor with a module (bench/web/run.py): the page's own markup and
// first script, and a module of the page's flags with an empty program, loaded as page.js loads
// the program's; once it is ready, the button calculates with Number, as floor.html's does.
'use strict';

(async () => {
  await new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = 'Pendulix.js';
    script.onload = resolve;
    script.onerror = reject;
    document.head.appendChild(script);
  });
  await Pendulix({quit() {}});
  const value = (id) => Number(document.getElementById(id).value);
  document.getElementById('Button1').addEventListener('click', () => {
    document.getElementById('Edit4').value = (value('Edit2') * value('Edit3') / value('Edit1'))
        .toLocaleString(navigator.language, {minimumFractionDigits: 2, maximumFractionDigits: 2});
  });
  document.documentElement.dataset.ready = 'true';
})();
