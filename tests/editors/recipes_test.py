#!/usr/bin/env python3
"""The README's editor recipes, run in the real editors (Vim, Emacs) or by the
rules the editors document (VS Code's problem matcher, Kate's argument
splitting), on a file whose path has spaces and whose faults stand after a
tab and full-width digits.

    recipes_test.py EDITOR README DALTRIX_RENDER

EDITOR is vim, emacs, vscode or kate. Exits 77 (skipped) when the editor is
not installed.
"""
import atexit
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77
# Line 4 holds a tab and two full-width digits before its two faults: the
# digits are no number, and x is none either.
SCENERY = (
    "RefPoint N1d0m0s E1d0m0s 0 1\n"
    "MoveTo 0 0 0\n"
    "DrawTo 1 0 1\n"
    "DrawTo\t\uff12\uff10 x 1\n"
    + "".join(f"DrawTo {i} 0 1\n" for i in range(20))
)
# Where the faults are: the line, the byte column, the display column and
# the character column.
FAULTS = [(4, 8, 9, 8), (4, 15, 14, 11)]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def recipe_blocks(readme, language):
    """The fenced blocks of the language in the README, their indent taken off."""
    blocks = []
    for match in re.finditer(r"^( *)```" + language + r"\n(.*?)^\1```$", readme, re.S | re.M):
        indent = len(match.group(1))
        blocks.append("".join(line[indent:] + "\n" for line in match.group(2).splitlines()))
    if not blocks:
        fail(f"the README has no {language} recipe")
    return blocks


def scratch():
    folder = tempfile.mkdtemp(prefix="daltrix recipes ")
    atexit.register(shutil.rmtree, folder, True)
    path = os.path.join(folder, "harbour copy.txt")
    with open(path, "w", encoding="utf-8") as out:
        out.write(SCENERY)
    return folder, path


def bin_folder(folder, render):
    """A folder for PATH with daltrix-render, and a daltrix that writes its
    arguments, one a line, to the file named in DALTRIX_ARGUMENTS."""
    bin_dir = os.path.join(folder, "bin")
    os.mkdir(bin_dir)
    os.symlink(os.path.abspath(render), os.path.join(bin_dir, "daltrix-render"))
    fake = os.path.join(bin_dir, "daltrix")
    with open(fake, "w") as out:
        out.write('#!/bin/sh\nprintf "%s\\n" "$@" > "$DALTRIX_ARGUMENTS.part"\n'
                  'mv "$DALTRIX_ARGUMENTS.part" "$DALTRIX_ARGUMENTS"\n')
    os.chmod(fake, 0o755)
    env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"],
               DALTRIX_ARGUMENTS=os.path.join(folder, "arguments"), HOME=folder)
    return env


def read_lines(path):
    with open(path, encoding="utf-8") as lines:
        return lines.read().splitlines()


def run(command, env, folder):
    done = subprocess.run(command, env=env, cwd=folder, stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, timeout=120)
    return done


def editor_scratch(program, render):
    """The scratch file and the environment to run the editor in; None when the
    editor is not installed."""
    if not shutil.which(program):
        print(f"{program} is not installed")
        return None
    folder, path = scratch()
    return folder, path, bin_folder(folder, render)


def test_vim(readme, render):
    prepared = editor_scratch("vim", render)
    if not prepared:
        return SKIPPED
    folder, path, env = prepared
    blocks = recipe_blocks(readme, "vim")
    mapping = next(b for b in blocks if "<F8>" in b)
    quickfix = next(b for b in blocks if "makeprg" in b)
    for name, text in (("mapping.vim", mapping), ("quickfix.vim", quickfix)):
        with open(os.path.join(folder, name), "w") as out:
            out.write(text)
    result = os.path.join(folder, "result")
    script = os.path.join(folder, "test.vim")
    with open(script, "w") as out:
        out.write(f"""
set nocompatible
edit {fnameescape(path)}
source {fnameescape(os.path.join(folder, 'quickfix.vim'))}
silent make
let s:out = []
let s:list = getqflist()
call add(s:out, 'entries ' . len(s:list) . ' valid ' . len(filter(copy(s:list), 'v:val.valid')))
cfirst
call add(s:out, 'first ' . line('.') . ' ' . col('.'))
cnext
call add(s:out, 'next ' . line('.') . ' ' . col('.'))
source {fnameescape(os.path.join(folder, 'mapping.vim'))}
call cursor(12, 1)
execute "normal \\<F8>"
let s:deadline = reltime()
while !filereadable($DALTRIX_ARGUMENTS) && reltimefloat(reltime(s:deadline)) < 20
  sleep 20m
endwhile
call writefile(s:out, {vim_string(result)})
qall!
""")
    run_vim(script, result, env, folder)
    # The cursor lands on the fault's first byte.
    (line, byte, _, _), (line2, byte2, _, _) = FAULTS
    expected = ["entries 2 valid 2", f"first {line} {byte}", f"next {line2} {byte2}"]
    got = read_lines(result)
    if got != expected:
        fail(f"vim's quickfix: {got}, not {expected}")
    arguments = os.path.join(folder, "arguments")
    if not os.path.exists(arguments):
        fail("the F8 mapping did not run daltrix")
    if read_lines(arguments) != ["--line", "12", path]:
        fail(f"the F8 mapping gave {read_lines(arguments)}")
    print("vim: quickfix", got, "F8", read_lines(arguments))
    return 0


def run_vim(script, result, env, folder):
    """Runs Vim on the script, with no settings of the user's; fails unless
    it wrote the file named RESULT."""
    done = run(["vim", "-N", "-u", "NONE", "-i", "NONE", "-n", "-es", "-S", script], env, folder)
    if not os.path.exists(result):
        fail(f"vim wrote no result: {done.stdout} {done.stderr}")


def fnameescape(path):
    return re.sub(r"([ \\%#|\"])", r"\\\1", path)


def vim_string(text):
    return "'" + text.replace("'", "''") + "'"


def test_emacs(readme, render):
    prepared = editor_scratch("emacs", render)
    if not prepared:
        return SKIPPED
    folder, path, env = prepared
    recipes = os.path.join(folder, "recipes.el")
    with open(recipes, "w") as out:
        out.write("".join(recipe_blocks(readme, "elisp")))
    lisp = f"""
(progn
  (load {json.dumps(recipes)} nil t)
  (defun wait-for (what done)
    (let ((deadline (+ (float-time) 30)))
      (while (and (not (funcall done)) (< (float-time) deadline))
        (accept-process-output nil 0.02))
      (unless (funcall done) (error "no %s" what))))
  (find-file {json.dumps(path)})
  (daltrix-check)
  (wait-for "finished compilation"
            (lambda () (not (get-buffer-process "*compilation*"))))
  (let (places)
    (dolist (_ '(1 2))
      (next-error)
      (with-current-buffer (window-buffer (selected-window))
        (push (format "%d %d" (line-number-at-pos) (1+ (current-column))) places)))
    (princ (format "places %s\\n" (mapconcat #'identity (nreverse places) ",")))
    (condition-case nil (progn (next-error) (princ "a third error\\n")) (error nil)))
  (with-current-buffer (find-buffer-visiting {json.dumps(path)})
    (goto-char (point-min))
    (forward-line 9)
    (narrow-to-region (point) (point-max))
    (forward-line 2)
    (daltrix-show-line))
  (wait-for "daltrix's arguments" (lambda () (file-exists-p (getenv "DALTRIX_ARGUMENTS")))))
"""
    done = run(["emacs", "-Q", "--batch", "--eval", lisp], env, folder)
    expected = "places " + ",".join(f"{line} {display}" for line, _, display, _ in FAULTS)
    if done.returncode != 0 or expected not in done.stdout.splitlines() or "a third error" in done.stdout:
        fail(f"emacs's compilation: {done.stdout!r} {done.stderr[-2000:]!r}, not {expected!r}")
    arguments = read_lines(os.path.join(folder, "arguments"))
    if arguments != ["--line", "12", path]:
        fail(f"daltrix-show-line in a narrowed buffer gave {arguments}")
    print("emacs:", expected, "show line", arguments)
    return 0


def test_vscode(readme, render):
    """VS Code reads the task's output, standard output and error, line by
    line with the matcher's JavaScript regular expression."""
    node = shutil.which("node") or shutil.which("nodejs")
    if not node:
        print("node is not installed, to run JavaScript's regular expressions")
        return SKIPPED
    folder, path = scratch()
    task = json.loads(recipe_blocks(readme, "json")[-1])["tasks"][0]
    matcher = task["problemMatcher"]
    if "base" in matcher or matcher.get("fileLocation") != "absolute" or not matcher.get("owner"):
        fail(f"the matcher leans on another or has no owner: {matcher}")
    arguments = [path if a == "${file}" else a for a in task["args"]]
    done = subprocess.run([render] + arguments, capture_output=True, text=True, timeout=60)
    found = matcher_finds(node, matcher["pattern"], done.stdout + done.stderr)
    expected = [[path, line, character, "warning", "not-a-number"] for line, _, _, character in FAULTS]
    if found != expected:
        fail(f"the matcher found {found}, not {expected}")
    print("vscode:", found)
    return 0


def matcher_finds(node, pattern, output):
    """What VS Code's problem matcher PATTERN takes from OUTPUT: file, line,
    column, severity and code of each line that it matches."""
    script = """
const [pattern, text] = JSON.parse(require('fs').readFileSync(0, 'utf8'));
const re = new RegExp(pattern.regexp);
const found = [];
for (const line of text.split('\\n')) {
  const m = re.exec(line);
  if (m) found.push([m[pattern.file], +m[pattern.line], +m[pattern.column], m[pattern.severity], m[pattern.code]]);
}
console.log(JSON.stringify(found));
"""
    matched = subprocess.run([node, "-e", script], input=json.dumps([pattern, output]),
                             capture_output=True, text=True, timeout=60)
    return json.loads(matched.stdout)


def test_kate(readme, render):
    """Kate fills the placeholders, then splits the arguments as a shell does."""
    line = next(l for l in readme.splitlines() if "%{Document:FilePath}" in l)
    arguments = re.search(r"`(--line [^`]*)`", line).group(1)
    folder, path = scratch()
    filled = arguments.replace("%{JS:%{Document:Cursor:Line} + 1}", "12").replace("%{Document:FilePath}", path)
    split = shlex.split(filled)
    if split != ["--line", "12", path]:
        fail(f"Kate's arguments split as {split}")
    print("kate:", split)
    return 0


def main():
    editor, readme_path, render = sys.argv[1:4]
    with open(readme_path, encoding="utf-8") as readme:
        text = readme.read()
    tests = {"vim": test_vim, "emacs": test_emacs, "vscode": test_vscode, "kate": test_kate}
    sys.exit(tests[editor](text, render))


if __name__ == "__main__":
    main()
