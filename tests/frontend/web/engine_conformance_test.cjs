// The conformance cases of the command-line program, each request line answered by the page's
// engine in the module of the tests' exports (PendulixTestExports.js): every answer must equal the
// expected one as a JSON value, digit for digit.
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');

const exportsModule = process.env.PENDULIX_TEST_EXPORTS;
const casesDir = process.env.PENDULIX_CONFORMANCE_DIR;

// The module reads its wasm through the file given here, so that no node version tries to fetch
// a file name as a URL.
async function loadModule() {
  const factory = require(exportsModule);
  return factory({wasmBinary: fs.readFileSync(exportsModule.replace(/\.js$/, '.wasm'))});
}

for (const file of ['parse.jsonl', 'format.jsonl', 'calc.jsonl']) {
  test(`every answer to ${file} matches`, async () => {
    const module = await loadModule();
    const lines = fs.readFileSync(path.join(casesDir, file), 'utf8').split('\n').filter(Boolean);
    assert.ok(lines.length > 0);
    const mismatches = [];
    for (const line of lines) {
      const entry = JSON.parse(line);
      // The request's bytes as the command-line program reads them from its input line.
      const request = Buffer.from(JSON.stringify(entry.request), 'utf8');
      const answer = module.answerJsonLine(new Uint8Array(request));
      try {
        assert.deepStrictEqual(JSON.parse(answer), entry.expect);
      } catch {
        mismatches.push(`${entry.tag}: ${JSON.stringify(entry.request).slice(0, 300)}\n` +
                        `  expected ${JSON.stringify(entry.expect).slice(0, 300)}\n` +
                        `  answered ${answer.slice(0, 300)}`);
      }
    }
    assert.deepStrictEqual(mismatches.slice(0, 10), [], `${mismatches.length} mismatches`);
  });
}

test('the marks in force without a browser language are the defaults', async () => {
  const module = await loadModule();
  assert.deepStrictEqual(JSON.parse(module.answerJsonLine('{"op":"separators"}')),
                         {ok: true, decimal: '.', grouping: ','});
});
