// Starts daltrix-lsp for scenery files, and takes a plain-text file with a
// RefPoint line among its first lines for a scenery file.
const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');

const FIRST_LINES = 30;
const REFPOINT_LINE = /^\s*RefPoint\S*(\s|$)/;
let client;

function isSceneryText(document) {
  const lines = Math.min(document.lineCount, FIRST_LINES);
  for (let line = 0; line < lines; line++) {
    if (REFPOINT_LINE.test(document.lineAt(line).text))
      return true;
  }
  return false;
}

function recognise(document) {
  if (document.languageId === 'plaintext' && document.fileName.endsWith('.txt') && isSceneryText(document))
    vscode.languages.setTextDocumentLanguage(document, 'daltrix');
}

function activate(context) {
  context.subscriptions.push(vscode.workspace.onDidOpenTextDocument(recognise));
  vscode.workspace.textDocuments.forEach(recognise);

  const command = vscode.workspace.getConfiguration('daltrix').get('server.command');
  client = new LanguageClient('daltrix', 'daltrix-lsp', { command, args: [] }, {
    documentSelector: [{ scheme: 'file', language: 'daltrix' }, { scheme: 'untitled', language: 'daltrix' }],
  });
  client.start();
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
