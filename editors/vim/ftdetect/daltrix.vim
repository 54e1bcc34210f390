" Scenery files by their extension, and text files with a RefPoint line among
" their first lines: scenery files are often named .txt, so this overrides
" the text type set for them.
autocmd BufNewFile,BufRead *.scenery setfiletype daltrix
autocmd BufNewFile,BufRead *.txt
      \ if match(getline(1, 30), '^\s*RefPoint\S*\%(\s\|$\)') >= 0 |
      \   set filetype=daltrix |
      \ endif
