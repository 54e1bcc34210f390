" ALE: daltrix-lsp checks scenery files as they are typed.
call ale#linter#Define('daltrix', {
\   'name': 'daltrix_lsp',
\   'lsp': 'stdio',
\   'executable': 'daltrix-lsp',
\   'command': '%e',
\   'project_root': {buffer -> fnamemodify(bufname(buffer), ':p:h')},
\})
