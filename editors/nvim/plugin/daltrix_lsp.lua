-- Neovim's own LSP client: daltrix-lsp is started for each scenery buffer,
-- one server for each folder.
local group = vim.api.nvim_create_augroup('daltrix_lsp', { clear = true })
local clients = {}

vim.api.nvim_create_autocmd('FileType', {
  group = group,
  pattern = 'daltrix',
  callback = function(event)
    if vim.fn.executable('daltrix-lsp') ~= 1 then
      return
    end
    local root = vim.fn.fnamemodify(vim.api.nvim_buf_get_name(event.buf), ':p:h')
    local id = clients[root]
    if not id or not vim.lsp.get_client_by_id(id) then
      id = vim.lsp.start_client({
        name = 'daltrix-lsp',
        cmd = { 'daltrix-lsp' },
        root_dir = root,
      })
      clients[root] = id
    end
    if id then
      vim.lsp.buf_attach_client(event.buf, id)
    end
  end,
})
