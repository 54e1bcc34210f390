" Scenery files: comments are whole lines whose first word is no command
" word; :make checks the file.
if exists('b:did_ftplugin')
  finish
endif
let b:did_ftplugin = 1

setlocal commentstring=#\ %s
compiler daltrix
let b:undo_ftplugin = 'setlocal commentstring< makeprg< errorformat<'
