" :make runs daltrix-render --check on the current file; :copen lists the
" problems. %:S quotes the name for the shell, so a path with spaces stays
" whole; %v reads the display column the tool writes.
if exists('current_compiler')
  finish
endif
let current_compiler = 'daltrix'

CompilerSet makeprg=daltrix-render\ --check\ %:S
CompilerSet errorformat=%f:%l:%v:\ warning:\ %m,%f:%l:\ warning:\ %m,%-G%.%#
