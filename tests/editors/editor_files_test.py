#!/usr/bin/env python3
"""The editor files of editors/ in the real editors: Vim's syntax, file type
and compiler; Kate's definition in KSyntaxHighlighting's own highlighter;
Emacs's mode; VS Code's grammar in VS Code's own TextMate engine; the
language server's set-up in Neovim and eglot.

    editor_files_test.py TEST EDITORS_FOLDER DALTRIX_RENDER [DALTRIX_LSP]

Exits 77 (skipped) when the editor is not installed.
"""
import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from recipes_test import (FAULTS, SKIPPED, bin_folder, editor_scratch, fail,  # noqa: E402
                          fnameescape, matcher_finds, read_lines, run, run_vim, scratch, vim_string)

# Places to colour, as (line, column from 1, the colour's name), the names
# being those of each editor's own file.
COLOURED = (
    "# a comment\n"                                   # 1
    "MaxNorth N38d42m33s\n"                           # 2
    "Refpoint N1d0m0s E1d0m0s 0 1\n"                  # 3: misspelt, so ignored
    "RefPoint N38d40m35.76s E149d53m8.813s 0 1.0\n"   # 4
    "Points 1\n"                                      # 5
    "1.5 0 -2\n"                                      # 6
    "DrawTo 1 0 1\n"                                  # 7: a point, not a command
    "/ end of points\n"                               # 8
    "3DPoly 7 8\n"                                    # 9
    "1 2 3 / DrawTo 1 0 0\n"                          # 10
    "MoveTo -4 0 12\n"                                # 11
    "3DPoly\n"                                        # 12
    "1 2\n"                                           # 13
    "DrawTo 1 0 0\n"                                  # 14: ends the list, unread
)
# The colour each place must have: comment, command, angle, number, slash,
# plain (none of them).
PLACES = [
    (1, 1, "comment"), (2, 1, "command"), (2, 10, "angle"), (3, 1, "comment"),
    (3, 10, "comment"), (4, 1, "command"), (4, 10, "angle"), (4, 24, "angle"),
    (4, 41, "number"), (5, 1, "command"), (5, 8, "number"), (6, 1, "number"),
    (6, 7, "number"), (7, 1, "plain"), (7, 8, "number"), (8, 1, "slash"),
    (8, 3, "comment"), (9, 1, "command"), (9, 8, "comment"), (10, 1, "number"),
    (10, 5, "number"), (10, 7, "slash"), (10, 9, "comment"), (11, 1, "command"),
    (11, 8, "number"), (13, 3, "number"), (14, 1, "comment"),
]


COMMANDS = {"MaxNorth", "MinNorth", "MaxEast", "MinEast", "RotatedCall", "Building", "MoveToPt", "DrawToPt",
            "MoveTo", "DrawTo", "LineTo", "DotLine"}
ANGLE = re.compile(r"[NSEW][0-9]+d")
NUMBER = re.compile(r"[-+]?(?:[0-9]|\.[0-9])")


def word_kinds(text):
    """The colour the first character of each word must have, as (line,
    column from 1, kind), by the reader's rules in docs/format.md: a
    command line, the lines of a point block up to its '/' line, an index
    list up to its first word that does not begin with a digit."""
    kinds, state = [], None

    def operand(word):
        return "angle" if ANGLE.match(word) else "number" if NUMBER.match(word) else "plain"
    for number, line in enumerate(text.splitlines(), 1):
        words = [(m.start() + 1, m.group()) for m in re.finditer(r"[^ \t]+", line)]
        found = []
        if state == "points":
            if words and words[0][1] == "/":
                found = [(words[0][0], "slash")] + [(c, "comment") for c, _ in words[1:]]
                state = None
            else:
                found = [(c, operand(w)) for c, w in words]
        elif state == "index":
            for i, (column, word) in enumerate(words):
                if word[0].isdigit():
                    found.append((column, "number"))
                    continue
                found.append((column, "slash" if word == "/" else "comment"))
                found += [(c, "comment") for c, _ in words[i + 1:]]
                state = None
                break
        elif words:
            first = words[0][1]
            if first in ("Points", "VecPoints"):
                found = [(words[0][0], "command")] + [(c, operand(w)) for c, w in words[1:]]
                state = "points"
            elif first in ("3DPoly", "ShadedPoly"):
                found = [(words[0][0], "command")] + [(c, "comment") for c, _ in words[1:]]
                state = "index"
            elif first.startswith("RefPoint") or first in COMMANDS:
                found = [(words[0][0], "command")] + [(c, operand(w)) for c, w in words[1:]]
            else:
                found = [(c, "comment") for c, _ in words]
        kinds += [(number, column, kind) for column, kind in found]
    return kinds


def example_texts(editors):
    """The scenery examples' names and texts (ASCII, so that a column counts
    bytes and characters alike); the folder holds a reference layer too."""
    examples = os.path.join(os.path.dirname(editors), "examples")
    for name in sorted(n for n in os.listdir(examples) if n.endswith(".txt")):
        with open(os.path.join(examples, name), encoding="ascii") as text:
            yield name, text.read()


def check_examples(editor, examples, seen_kinds):
    """Fails unless the editor colours each word of the examples as
    word_kinds says; SEEN_KINDS(name, text) is the editor's kind of each of
    those words."""
    for name, text in examples:
        wanted = word_kinds(text)
        seen = seen_kinds(name, text)
        wrong = [f"{line}:{column} {got} (not {kind})" for (line, column, kind), got in zip(wanted, seen)
                 if got != kind]
        if wrong or len(seen) != len(wanted):
            fail(f"{editor}'s colours of {name}: {wrong[:10]}")


def write(path, text):
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def vim_session(editors):
    """The start of a Vim script that takes the editor files and nothing else."""
    return f"""
set nocompatible
let &runtimepath = {vim_string(os.path.join(editors, 'vim'))} . ',' . &runtimepath
filetype plugin on
syntax on
"""


def test_vim_syntax(editors, render, lsp):
    """Vim takes a .txt file with a RefPoint line for a scenery file (and one
    without for text), and colours the places and the examples' words."""
    prepared = editor_scratch("vim", render)
    if not prepared:
        return SKIPPED
    folder, _, env = prepared
    fixture = os.path.join(folder, "colours and kinds.txt")
    write(fixture, COLOURED)
    plain = os.path.join(folder, "notes.txt")
    write(plain, "Notes on RefPoint lines\n")
    example = os.path.join(os.path.dirname(editors), "examples", "harbour.txt")
    examples = list(example_texts(editors))
    for name, text in examples:
        write(os.path.join(folder, name), text)
        write(os.path.join(folder, name + ".places"), "".join(f"{l} {c}\n" for l, c, _ in word_kinds(text)))
    result = os.path.join(folder, "result")
    script = os.path.join(folder, "test.vim")
    places = " ".join(f"[{line},{column}]" for line, column, _ in PLACES).replace("] [", "],[")
    write(script, vim_session(editors) + f"""
let s:out = []
edit {fnameescape(fixture)}
call add(s:out, &filetype)
for [s:l, s:c] in [{places}]
  let s:name = ''
  for s:id in synstack(s:l, s:c)
    let s:name = synIDattr(s:id, 'name')
  endfor
  call add(s:out, s:l . ':' . s:c . ' ' . s:name)
endfor
edit {fnameescape(plain)}
call add(s:out, &filetype)
edit {fnameescape(example)}
call add(s:out, &filetype . ' ' . &makeprg)
call writefile(s:out, {vim_string(result)})
for s:name in {json.dumps([name for name, _ in examples])}
  execute 'edit ' . fnameescape({vim_string(folder)} . '/' . s:name)
  let s:kinds = []
  for s:place in readfile({vim_string(folder)} . '/' . s:name . '.places')
    let [s:l, s:c] = split(s:place)
    let s:name_here = ''
    for s:id in synstack(s:l, s:c)
      let s:name_here = synIDattr(s:id, 'name')
    endfor
    call add(s:kinds, s:name_here)
  endfor
  call writefile(s:kinds, {vim_string(folder)} . '/' . s:name . '.kinds')
endfor
qall!
""")
    run_vim(script, result, env, folder)
    got = read_lines(result)
    kinds = {"daltrixComment": "comment", "daltrixIndexOpening": "comment", "daltrixCommand": "command",
             "daltrixAngle": "angle", "daltrixNumber": "number", "daltrixSlash": "slash"}
    seen = got[:1] + [f"{p.split(' ')[0]} {kinds.get(p.partition(' ')[2], 'plain')}" for p in got[1:-2]] + got[-2:]
    expected = ["daltrix"] + [f"{line}:{column} {kind}" for line, column, kind in PLACES] + \
        ["text", "daltrix daltrix-render --check %:S"]
    if seen != expected:
        wrong = [f"{s} (not {e.split(' ')[-1]})" for s, e in zip(seen, expected) if s != e]
        fail(f"vim's colours and types: {wrong or seen}")
    check_examples("vim", examples,
                   lambda name, _: [kinds.get(k, "plain") for k in read_lines(os.path.join(folder, name + ".kinds"))])
    print("vim syntax:", len(PLACES), "places and every word of the examples; types", got[0], got[-2], got[-1])
    return 0


def test_vim_quickfix(editors, render, lsp):
    """The compiler file on a path with spaces: :make lists each problem and
    the list jumps to it."""
    prepared = editor_scratch("vim", render)
    if not prepared:
        return SKIPPED
    folder, path, env = prepared
    result = os.path.join(folder, "result")
    script = os.path.join(folder, "test.vim")
    write(script, vim_session(editors) + f"""
edit {fnameescape(path)}
let s:out = [&filetype]
silent make
let s:list = getqflist()
call add(s:out, 'entries ' . len(s:list) . ' valid ' . len(filter(copy(s:list), 'v:val.valid')))
cfirst
call add(s:out, 'first ' . line('.') . ' ' . col('.') . ' ' . (expand('%:p') ==# {vim_string(path)}))
cnext
call add(s:out, 'next ' . line('.') . ' ' . col('.'))
call writefile(s:out, {vim_string(result)})
qall!
""")
    run_vim(script, result, env, folder)
    (line, byte, _, _), (line2, byte2, _, _) = FAULTS
    expected = ["daltrix", "entries 2 valid 2", f"first {line} {byte} 1", f"next {line2} {byte2}"]
    got = read_lines(result)
    if got != expected:
        fail(f"vim's :make with the compiler file: {got}, not {expected}")
    print("vim quickfix:", got)
    return 0


def kate_kinds(html):
    """The kind of each character of Kate's HTML, a list a line, by the colours
    its default theme gives the definition's styles."""
    styles = {"color:#898887;": "comment", "font-weight:bold;": "command", "color:#aa5500;": "angle",
              "color:#b08000;": "number", "color:#ca60ca;": "slash"}
    text = html.split("<pre>\n", 1)[1].split("</pre>", 1)[0]
    lines, kind = [[]], "plain"
    for tag, chunk in re.findall(r"(<[^>]*>)|([^<]+)", text):
        if tag:
            found = re.match(r'<span style="([^"]*)">', tag)
            kind = styles.get(found.group(1), "other") if found else "plain"
            continue
        chunk = chunk.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"').replace("&amp;", "&")
        for character in chunk:
            if character == "\n":
                lines.append([])
            else:
                lines[-1].append(kind)
    return lines


def test_kate(editors, render, lsp):
    """Kate's definition in KSyntaxHighlighting's own highlighter, found by the
    file's extension as Kate finds it."""
    program = shutil.which("kate-syntax-highlighter")
    if not program:
        print("kate-syntax-highlighter (libkf5syntaxhighlighting-tools) is not installed")
        return SKIPPED
    folder, _ = scratch()
    syntax = os.path.join(folder, "data", "org.kde.syntax-highlighting", "syntax")
    os.makedirs(syntax)
    shutil.copy(os.path.join(editors, "kate", "daltrix.xml"), syntax)
    env = dict(os.environ, XDG_DATA_HOME=os.path.join(folder, "data"), HOME=folder)

    def highlight(path):
        done = subprocess.run([program, "-t", "Breeze Light", path], env=env, capture_output=True,
                              text=True, timeout=60)
        if done.returncode != 0 or "Definition (Daltrix Scenery)" not in done.stdout:
            fail(f"Kate did not take the definition for {path}: {done.stderr} {done.stdout[:400]}")
        return kate_kinds(done.stdout)

    fixture = os.path.join(folder, "colours and kinds.scenery")
    write(fixture, COLOURED)
    kinds = highlight(fixture)
    wrong = [f"{line}:{column} {kinds[line - 1][column - 1]} (not {kind})" for line, column, kind in PLACES
             if kinds[line - 1][column - 1] != kind]
    if wrong:
        fail(f"Kate's colours: {wrong}")
    def kate_seen(name, text):
        example = os.path.join(folder, name.replace(".txt", ".scenery"))
        write(example, text)
        kinds = highlight(example)
        return [kinds[line - 1][column - 1] for line, column, _ in word_kinds(text)]
    check_examples("Kate", example_texts(editors), kate_seen)
    # Kate's LSP client starts the server for the definition's files.
    with open(os.path.join(editors, "kate", "lsp-client.json"), encoding="utf-8") as settings:
        server = json.load(settings)["servers"]["daltrix"]
    if server["command"] != ["daltrix-lsp"] or not re.search(server["highlightingModeRegex"], "Daltrix Scenery"):
        fail(f"Kate's LSP client entry: {server}")
    print("kate:", len(PLACES), "places and every word of the examples")
    return 0


def lsp_scratch(program, render, lsp):
    """As editor_scratch, with daltrix-lsp on PATH too."""
    prepared = editor_scratch(program, render)
    if prepared:
        folder, path, env = prepared
        os.symlink(os.path.abspath(lsp), os.path.join(folder, "bin", "daltrix-lsp"))
    return prepared


# The faults as Neovim keeps them: line and byte column from 0 (the client
# turns the server's UTF-16 columns into bytes), the source and the kind.
DIAGNOSTICS = [f"{line - 1} {byte - 1} daltrix not-a-number" for line, byte, _, _ in FAULTS]


# A drawing with two blocks, a point block and point numbers that name its
# points, for the outline and a definition.
NAVIGATED = (
    "# quay\n"                              # 1
    "RefPoint N38d42m0s E150d1m0s 0 1.0\n"  # 2
    "Points 1\n"                            # 3
    "0 0 0\n"                               # 4
    "10 0 0\n"                              # 5
    "/\n"                                   # 6
    "MoveToPt 1\n"                          # 7
    "DrawToPt 2\n"                          # 8
    "RefPoint N38d43m0s E150d1m0s 0 1.0\n"  # 9
    "MoveTo 0 0 0\n"                        # 10
)


def test_neovim_lsp(editors, render, lsp):
    """Neovim's own client, set up by the plugin, starts the server for a
    scenery buffer: it shows the diagnostics, lists the outline and jumps
    from a point number to its point line."""
    prepared = lsp_scratch("nvim", render, lsp)
    if not prepared:
        return SKIPPED
    folder, path, env = prepared
    navigated = os.path.join(folder, "quay and points.txt")
    write(navigated, NAVIGATED)
    result = os.path.join(folder, "result")
    script = os.path.join(folder, "test.lua")
    write(script, f"""
local out = {{}}
local function wait(what, done)
  if not vim.wait(30000, done, 20) then
    table.insert(out, 'no ' .. what)
    vim.fn.writefile(out, {lua_string(result)})
    vim.cmd('qall!')
  end
end
vim.cmd('edit ' .. vim.fn.fnameescape({lua_string(path)}))
table.insert(out, vim.bo.filetype)
wait('client', function() return #vim.lsp.buf_get_clients(0) > 0 end)
wait('diagnostics', function() return #vim.diagnostic.get(0) > 0 end)
local seen = vim.diagnostic.get(0)
table.sort(seen, function(a, b) return a.lnum * 1000 + a.col < b.lnum * 1000 + b.col end)
for _, d in ipairs(seen) do
  table.insert(out, string.format('%d %d %s %s', d.lnum, d.col, d.source, d.user_data.lsp.code))
end

vim.cmd('edit ' .. vim.fn.fnameescape({lua_string(navigated)}))
wait('client', function() return #vim.lsp.buf_get_clients(0) > 0 end)
local params = {{ textDocument = vim.lsp.util.make_text_document_params() }}
local replies = vim.lsp.buf_request_sync(0, 'textDocument/documentSymbol', params, 30000) or {{}}
for _, reply in pairs(replies) do
  for _, symbol in ipairs(reply.result or {{}}) do
    table.insert(out, string.format('symbol %d-%d %s', symbol.range.start.line, symbol.range['end'].line,
                                    #(symbol.children or {{}})))
  end
end
vim.api.nvim_win_set_cursor(0, {{8, 9}})
vim.lsp.buf.definition()
wait('definition', function() return vim.api.nvim_win_get_cursor(0)[1] ~= 8 end)
table.insert(out, 'definition ' .. vim.api.nvim_win_get_cursor(0)[1])
vim.fn.writefile(out, {lua_string(result)})
vim.cmd('qall!')
""")
    rtp = ",".join(os.path.join(editors, f) for f in ("vim", "nvim"))
    done = run(["nvim", "--headless", "-u", "NONE", "-i", "NONE", "-n",
                "--cmd", f"set runtimepath^={rtp}", "--cmd", "filetype plugin on",
                "-c", "runtime! plugin/daltrix_lsp.lua", "-c", f"luafile {fnameescape(script)}"], env, folder)
    if not os.path.exists(result):
        fail(f"neovim wrote no result: {done.stdout} {done.stderr}")
    got = read_lines(result)
    # Two blocks, lines 2 to 8 (with one point block) and 9 to 10; point 2 is
    # on line 5.
    expected = ["daltrix"] + DIAGNOSTICS + ["symbol 1-7 1", "symbol 8-9 0", "definition 5"]
    if got != expected:
        fail(f"neovim's client: {got}, not {expected}; {done.stderr}")
    print("neovim:", got)
    return 0


def test_vim_ale(editors, render, lsp):
    """ALE in Vim, with the linter of editors/vim, starts daltrix-lsp and lists
    its diagnostics."""
    prepared = lsp_scratch("vim", render, lsp)
    ale = "/usr/share/vim-ale"
    if not prepared:
        return SKIPPED
    if not os.path.isdir(ale):
        print("ALE (vim-ale) is not installed")
        return SKIPPED
    folder, path, env = prepared
    result = os.path.join(folder, "result")
    script = os.path.join(folder, "test.vim")
    write(script, f"""
set nocompatible
let &runtimepath = {vim_string(os.path.join(editors, 'vim'))} . ',' . {vim_string(ale)} . ',' . &runtimepath
let g:ale_linters = {{'daltrix': ['daltrix_lsp']}}
filetype plugin on
runtime plugin/ale.vim
edit {fnameescape(path)}
let s:out = [&filetype]
ALELint
let s:deadline = reltime()
while len(ale#engine#GetLoclist(bufnr('%'))) < 2 && reltimefloat(reltime(s:deadline)) < 30
  sleep 20m
endwhile
for s:item in ale#engine#GetLoclist(bufnr('%'))
  call add(s:out, (s:item.lnum - 1) . ' ' . (s:item.col - 1) . ' ' . s:item.linter_name . ' ' . s:item.code)
endfor
call writefile(s:out, {vim_string(result)})
qall!
""")
    run_vim(script, result, env, folder)
    got = read_lines(result)
    # ALE 3.3 takes the server's UTF-16 column for Vim's byte column, as it
    # does for every server: on a line with full-width characters its marks
    # stand left of the fault.
    expected = ["daltrix"] + [f"{line - 1} {character - 1} daltrix_lsp not-a-number"
                              for line, _, _, character in FAULTS]
    if got != expected:
        fail(f"ALE: {got}, not {expected}")
    print("vim ALE:", got)
    return 0


def emacs_lisp(editors, body):
    """A batch Emacs's program: the mode loaded, a wait for a condition, BODY."""
    return f"""
(progn
  (add-to-list 'load-path {json.dumps(os.path.join(editors, 'emacs'))})
  (require 'daltrix-mode)
  (defun wait-for (what done)
    (let ((deadline (+ (float-time) 30)))
      (while (and (not (funcall done)) (< (float-time) deadline))
        (accept-process-output nil 0.02))
      (unless (funcall done) (error "no %s" what))))
  {body})
"""


def test_emacs_mode(editors, render, lsp):
    """The mode is chosen by content for a .txt file, colours the places, and
    its compile command lists the problems of a path with spaces."""
    prepared = editor_scratch("emacs", render)
    if not prepared:
        return SKIPPED
    folder, path, env = prepared
    fixture = os.path.join(folder, "colours and kinds.txt")
    write(fixture, COLOURED)
    faces = {"daltrix-comment-face": "comment", "daltrix-command-face": "command",
             "daltrix-angle-face": "angle", "daltrix-number-face": "number", "daltrix-slash-face": "slash"}
    places = " ".join(f"({line} {column})" for line, column, _ in PLACES)
    examples = list(example_texts(editors))
    for name, text in examples:
        write(os.path.join(folder, name), text)
    example_places = " ".join(f'({json.dumps(os.path.join(folder, name))} ' +
                              " ".join(f"({l} {c})" for l, c, _ in word_kinds(text)) + ")" for name, text in examples)
    lisp = emacs_lisp(editors, f"""
  (dolist (example '({example_places}))
    (with-current-buffer (find-file-noselect (car example))
      (font-lock-ensure)
      (with-temp-file (concat (car example) ".kinds")
        (dolist (place (cdr example))
          (insert (format "%s\n" (with-current-buffer (find-buffer-visiting (car example))
                                    (goto-char (point-min))
                                    (forward-line (1- (car place)))
                                    (forward-char (1- (cadr place)))
                                    (get-text-property (point) 'face))))))))
  (find-file {json.dumps(fixture)})
  (princ (format "mode %s\n" major-mode))
  (font-lock-ensure)
  (dolist (place '({places}))
    (goto-char (point-min))
    (forward-line (1- (car place)))
    (forward-char (1- (cadr place)))
    (princ (format "%d:%d %s\n" (car place) (cadr place) (get-text-property (point) 'face))))
  (find-file {json.dumps(path)})
  (compile compile-command)
  (wait-for "finished compilation" (lambda () (not (get-buffer-process "*compilation*"))))
  (let (places)
    (dolist (_ '(1 2))
      (next-error)
      (with-current-buffer (window-buffer (selected-window))
        (push (format "%d %d" (line-number-at-pos) (1+ (current-column))) places)))
    (princ (format "places %s\n" (mapconcat #'identity (nreverse places) ","))))""")
    done = run(["emacs", "-Q", "--batch", "--eval", lisp], env, folder)
    lines = done.stdout.splitlines()
    seen = [re.sub(r" (\S+)$", lambda m: " " + faces.get(m.group(1), "plain"), l) for l in lines[1:-1]]
    expected_places = "places " + ",".join(f"{line} {display}" for line, _, display, _ in FAULTS)
    expected = [f"{line}:{column} {kind}" for line, column, kind in PLACES]
    if done.returncode != 0 or lines[:1] != ["mode daltrix-mode"] or seen != expected or \
            lines[-1] != expected_places:
        wrong = [f"{s} (not {e.split(' ')[-1]})" for s, e in zip(seen, expected) if s != e]
        fail(f"emacs's mode: {lines[:1]} {wrong} {lines[-1:]}; {done.stderr[-2000:]}")
    check_examples("emacs", examples,
                   lambda name, _: [faces.get(k, "plain") for k in read_lines(os.path.join(folder, name + ".kinds"))])
    print("emacs mode:", lines[0], len(PLACES), "places and every word of the examples,", lines[-1])
    return 0


def test_emacs_eglot(editors, render, lsp):
    """eglot, pointed at daltrix-lsp by the mode, shows the server's diagnostics
    through flymake."""
    prepared = lsp_scratch("emacs", render, lsp)
    if not prepared:
        return SKIPPED
    folder, path, env = prepared
    # Debian's site start puts its packages, eglot among them, on the load path.
    check = run(["emacs", "-q", "--batch", "--eval", "(require 'eglot)"], env, folder)
    if check.returncode != 0:
        print("eglot (elpa-eglot) is not installed")
        return SKIPPED
    lisp = emacs_lisp(editors, f"""
  (require 'eglot)
  (find-file {json.dumps(path)})
  (eglot-ensure)
  ;; eglot-ensure connects after the next command, which batch Emacs does not run.
  (run-hooks 'post-command-hook)
  (wait-for "server" (lambda () (eglot-current-server)))
  (wait-for "diagnostics" (lambda () (flymake-diagnostics)))
  (dolist (d (sort (flymake-diagnostics) (lambda (a b) (< (flymake-diagnostic-beg a) (flymake-diagnostic-beg b)))))
    (goto-char (flymake-diagnostic-beg d))
    (princ (format "%d %d %s\n" (1- (line-number-at-pos)) (- (point) (line-beginning-position))
                   (flymake-diagnostic-type d))))""")
    done = run(["emacs", "-q", "--batch", "--eval", lisp], env, folder)
    got = done.stdout.splitlines()
    expected = [f"{line - 1} {character - 1} eglot-warning" for line, _, _, character in FAULTS]
    if got != expected:
        fail(f"eglot: {got}, not {expected}; {done.stderr[-2000:]}")
    print("emacs eglot:", got)
    return 0


def test_vscode(editors, render, lsp):
    """The extension: its manifest's parts are there and agree, the grammar
    colours the places by the rules TextMate grammars follow, the problem
    matcher reads --check, and the extension, with stand-ins for VS Code and
    its language client, starts daltrix-lsp and takes a scenery .txt file
    for a scenery file."""
    import textmate
    node = shutil.which("node") or shutil.which("nodejs")
    if not node:
        print("node is not installed, to run JavaScript")
        return SKIPPED
    folder = os.path.join(editors, "vscode")

    def load(name):
        with open(os.path.join(folder, name), encoding="utf-8") as data:
            return json.load(data)
    manifest = load("package.json")
    contributes = manifest["contributes"]
    language, = contributes["languages"]
    grammar_entry, = contributes["grammars"]
    grammar = load(grammar_entry["path"])
    load(language["configuration"])
    if grammar["scopeName"] != grammar_entry["scopeName"] or grammar_entry["language"] != language["id"] or \
            f"onLanguage:{language['id']}" not in manifest["activationEvents"] or \
            "vscode-languageclient" not in manifest["dependencies"]:
        fail(f"the manifest's parts disagree: {manifest}")

    def scope_at(text):
        scopes = textmate.Grammar(grammar).tokenize(text.splitlines())
        return lambda line, column: scopes[line - 1][column - 1]
    check_grammar("the grammar", editors, scope_at)

    scratch_folder, path = scratch()
    done = subprocess.run([render, "--check", "--column-unit=character", path], capture_output=True, text=True,
                          timeout=60)
    matcher, = contributes["problemMatchers"]
    found = matcher_finds(node, matcher["pattern"], done.stdout + done.stderr)
    expected = [[path, line, character, "warning", "not-a-number"] for line, _, _, character in FAULTS]
    if found != expected or matcher["owner"] != "daltrix":
        fail(f"the problem matcher found {found}, not {expected}")

    stand_ins = os.path.join(scratch_folder, "node_modules")
    for module, text in (("vscode", VSCODE_STAND_IN), ("vscode-languageclient/node", CLIENT_STAND_IN)):
        os.makedirs(os.path.join(stand_ins, module), exist_ok=True)
        write(os.path.join(stand_ins, module, "index.js"), text)
    started = subprocess.run([node, "-e", EXTENSION_RUN, os.path.join(folder, manifest["main"])],
                             env=dict(os.environ, NODE_PATH=stand_ins), capture_output=True, text=True, timeout=60)
    expected_run = ["language /work/harbour.txt daltrix", "client daltrix-lsp [] daltrix", "started"]
    if started.stdout.splitlines() != expected_run:
        fail(f"the extension: {started.stdout.splitlines()} {started.stderr}, not {expected_run}")
    print("vscode:", len(PLACES), "places,", found, started.stdout.splitlines())
    return 0


GRAMMAR_KINDS = [("comment.line", "comment"), ("keyword.control.command", "command"),
                 ("constant.numeric.angle", "angle"), ("constant.numeric", "number"),
                 ("keyword.operator.end", "slash")]


def check_grammar(engine, editors, scope_at):
    """Fails unless the VS Code grammar colours the places and every word of
    the examples as they must be; SCOPE_AT(text) is the engine's colouring of
    a text, a function of line and column (from 1) giving the innermost scope
    there."""
    def kind_of(scope):
        return next((kind for prefix, kind in GRAMMAR_KINDS if scope and scope.startswith(prefix)), "plain")
    at = scope_at(COLOURED)
    wrong = [f"{line}:{column} {kind_of(at(line, column))} (not {kind})" for line, column, kind in PLACES
             if kind_of(at(line, column)) != kind]
    if wrong:
        fail(f"{engine}'s colours: {wrong}")

    def seen(_, text):
        at = scope_at(text)
        return [kind_of(at(line, column)) for line, column, _ in word_kinds(text)]
    check_examples(engine, example_texts(editors), seen)


ENGINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "textmate-engine")


def test_vscode_engine(editors, render, lsp):
    """The VS Code grammar in VS Code's own TextMate engine (vscode-textmate
    with vscode-oniguruma, installed by scripts/setup test)."""
    node = shutil.which("node") or shutil.which("nodejs")
    if not node:
        print("node is not installed, to run VS Code's TextMate engine")
        return SKIPPED
    if not all(os.path.isdir(os.path.join(ENGINE, "node_modules", module))
               for module in ("vscode-textmate", "vscode-oniguruma")):
        print(f"VS Code's TextMate engine is not installed in {ENGINE} (scripts/setup test installs it with npm)")
        return SKIPPED
    folder = os.path.join(editors, "vscode")
    with open(os.path.join(folder, "package.json"), encoding="utf-8") as manifest:
        grammar_entry, = json.load(manifest)["contributes"]["grammars"]
    grammar = os.path.join(folder, grammar_entry["path"])
    texts = [COLOURED] + [text for _, text in example_texts(editors)]
    done = subprocess.run([node, os.path.join(ENGINE, "tokenize.js"), grammar], input=json.dumps(texts),
                          capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        fail(f"the TextMate engine: {done.stderr[-2000:]}")
    colourings = dict(zip(texts, json.loads(done.stdout)))

    def scope_at(text):
        lines = colourings[text]
        return lambda line, column: next(scope for start, scope in reversed(lines[line - 1]) if start < column)
    check_grammar("the TextMate engine", editors, scope_at)
    print("vscode textmate engine:", len(PLACES), "places and", len(texts) - 1, "examples")
    return 0


# Stand-ins for VS Code's module and the language client, which tell what
# the extension asks of them.
VSCODE_STAND_IN = """
const text = (lines) => ({ lineCount: lines.length, lineAt: (i) => ({ text: lines[i] }) });
exports.workspace = {
  onDidOpenTextDocument: () => ({ dispose() {} }),
  textDocuments: [
    Object.assign(text(['# harbour', 'MaxNorth N1d', 'RefPoint N1d E1d 0 1']),
                  { languageId: 'plaintext', fileName: '/work/harbour.txt' }),
    Object.assign(text(['Notes on RefPoint lines']), { languageId: 'plaintext', fileName: '/work/notes.txt' }),
  ],
  getConfiguration: () => ({ get: (key) => key === 'server.command' ? 'daltrix-lsp' : undefined }),
};
exports.languages = {
  setTextDocumentLanguage: (document, id) => console.log('language', document.fileName, id),
};
"""
CLIENT_STAND_IN = """
exports.LanguageClient = class {
  constructor(id, name, server, client) {
    console.log('client', server.command, JSON.stringify(server.args),
                client.documentSelector.map((s) => s.language).filter((l, i, a) => a.indexOf(l) === i).join());
  }
  start() { console.log('started'); }
  stop() {}
};
"""
EXTENSION_RUN = """
require('module').Module._initPaths();
require(process.argv[1]).activate({ subscriptions: [] });
"""


def lua_string(text):
    return "[==[" + text + "]==]"


def main():
    test, editors, render = sys.argv[1:4]
    lsp = sys.argv[4] if len(sys.argv) > 4 else None
    tests = {"vim-syntax": test_vim_syntax, "vim-quickfix": test_vim_quickfix, "kate": test_kate,
             "neovim-lsp": test_neovim_lsp,
             "emacs-mode": test_emacs_mode, "emacs-eglot": test_emacs_eglot,
             "vscode": test_vscode, "vscode-textmate-engine": test_vscode_engine, "vim-ale": test_vim_ale}
    sys.exit(tests[test](os.path.abspath(editors), render, lsp))


if __name__ == "__main__":
    main()
