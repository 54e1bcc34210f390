" Colours for scenery source files: command words, angles, numbers and the
" '/' lines; whatever the reader ignores shows as a comment, so a misspelt
" command word stands out.
if exists('b:current_syntax')
  finish
endif

let s:commands = 'MaxNorth\|MinNorth\|MaxEast\|MinEast\|RotatedCall\|Building\|MoveToPt\|DrawToPt\|MoveTo\|DrawTo\|LineTo\|DotLine'
" Any word that begins with RefPoint starts a block.
let s:command_word = '\%(RefPoint\S*\|\%(' . s:commands . '\)\S\@!\)'

" A line whose first word is no command word is ignored.
syntax match daltrixComment /^\s*\S.*$/ contains=@Spell

syntax match daltrixNumber /\S\@<![-+]\=\%(\d\+\.\=\d*\|\.\d\+\)\%([eE][-+]\=\d\+\)\=/ contained
syntax match daltrixAngle /\S\@<![NSEW]\d\+d\%(\d\+m\%(\d*\.\=\d*s\)\=\)\=/ contained
execute 'syntax match daltrixCommandLine /^\s*' . s:command_word . '.*$/ contains=daltrixCommand,daltrixAngle,daltrixNumber'
execute 'syntax match daltrixCommand /^\s*\zs' . s:command_word . '/ contained'

" A point block: every line is a point up to a line whose first word is '/'.
syntax region daltrixPoints matchgroup=daltrixCommand start=/^\s*\%(Points\|VecPoints\)\S\@!/
      \ matchgroup=daltrixSlash end=/^\s*\/\S\@!/ contains=daltrixNumber
" An index block: numbers up to the first word that does not begin with a
" digit; the rest of that line, and of the opening line, is not read.
syntax region daltrixIndex matchgroup=daltrixCommand start=/^\s*\%(3DPoly\|ShadedPoly\)\S\@!/
      \ matchgroup=daltrixSlash end=/\S\@<!\/\S\@!/
      \ matchgroup=daltrixComment end=/\S\@<!\%(\/\S\|[^0-9/ \t]\).*$/
      \ contains=daltrixIndexOpening,daltrixNumber
syntax match daltrixIndexOpening /\%(3DPoly\|ShadedPoly\)\@<=\s.*$/ contained
" What follows the '/' of a point or index block is not read.
syntax match daltrixComment /\%(\S\@<!\/\)\@<=\s.*$/

" Colouring starts 500 lines above the screen, as if no block were open
" there: reading from the file's start each time is too slow for a huge
" file, and point blocks are seldom that long.
syntax sync minlines=500

highlight default link daltrixComment Comment
highlight default link daltrixIndexOpening Comment
highlight default link daltrixCommand Statement
highlight default link daltrixAngle Constant
highlight default link daltrixNumber Number
highlight default link daltrixSlash Delimiter

let b:current_syntax = 'daltrix'
