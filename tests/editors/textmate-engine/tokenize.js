// Colours texts with the grammar in VS Code's own TextMate engine.
//     node tokenize.js GRAMMAR < ["text", ...]
// prints, for each text, each line's tokens as [start, innermost scope].
'use strict';
const fs = require('fs');
const path = require('path');
const oniguruma = require('vscode-oniguruma');
const textmate = require('vscode-textmate');

async function main() {
  const grammarPath = process.argv[2];
  const wasm = fs.readFileSync(path.join(path.dirname(require.resolve('vscode-oniguruma')), 'onig.wasm'));
  await oniguruma.loadWASM(wasm.buffer.slice(wasm.byteOffset, wasm.byteOffset + wasm.byteLength));
  const registry = new textmate.Registry({
    onigLib: Promise.resolve({
      createOnigScanner: (patterns) => new oniguruma.OnigScanner(patterns),
      createOnigString: (text) => new oniguruma.OnigString(text),
    }),
    loadGrammar: async () => textmate.parseRawGrammar(fs.readFileSync(grammarPath, 'utf8'), grammarPath),
  });
  const grammar = await registry.loadGrammar(JSON.parse(fs.readFileSync(grammarPath, 'utf8')).scopeName);
  const texts = JSON.parse(fs.readFileSync(0, 'utf8'));
  const colours = texts.map((text) => {
    let stack = textmate.INITIAL;
    return text.split(/\r?\n/).map((line) => {
      const result = grammar.tokenizeLine(line, stack);
      stack = result.ruleStack;
      return result.tokens.map((token) => [token.startIndex, token.scopes[token.scopes.length - 1]]);
    });
  });
  process.stdout.write(JSON.stringify(colours));
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
