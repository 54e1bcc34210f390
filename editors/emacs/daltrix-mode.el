;;; daltrix-mode.el --- Scenery source files: colours, checking, a language server  -*- lexical-binding: t -*-

;;; Commentary:

;; Colours for scenery source files: command words, angles, numbers and the
;; `/' lines; whatever the reader ignores shows as a comment, so a misspelt
;; command word stands out.  `compile' (and `daltrix-check') runs
;; daltrix-render --check on the file; eglot starts daltrix-lsp.
;;
;; Files named *.scenery, and *.txt files with a RefPoint line among their
;; first lines, open in this mode.

;;; Code:

(require 'compile)
(defvar eglot-server-programs)

(defgroup daltrix nil "Scenery source files." :group 'languages)

(defface daltrix-command-face '((t :inherit font-lock-keyword-face))
  "Face of a command word.")
(defface daltrix-angle-face '((t :inherit font-lock-constant-face))
  "Face of an angle.")
(defface daltrix-number-face '((t :inherit font-lock-type-face))
  "Face of a number.")
(defface daltrix-slash-face '((t :inherit font-lock-builtin-face))
  "Face of the `/' that ends a point or index block.")
(defface daltrix-comment-face '((t :inherit font-lock-comment-face))
  "Face of what the reader ignores.")

(defconst daltrix--command-regexp
  (concat "RefPoint[^ \t\n]*\\|\\(?:"
          (regexp-opt '("MaxNorth" "MinNorth" "MaxEast" "MinEast" "RotatedCall" "Building"
                        "MoveToPt" "DrawToPt" "MoveTo" "DrawTo" "LineTo" "DotLine"))
          "\\)\\(?:[ \t]\\|$\\)")
  "A command word that draws or places, at the start of its word.")

(defconst daltrix--angle-regexp
  "[NSEW][0-9]+d\\(?:[0-9]+m\\(?:[0-9]*\\.?[0-9]*s\\)?\\)?"
  "An angle word.")

(defconst daltrix--number-regexp
  "[-+]?\\(?:[0-9]+\\.?[0-9]*\\|\\.[0-9]+\\)\\(?:[eE][-+]?[0-9]+\\)?"
  "A number at the start of a word.")

(defvar daltrix--painting t
  "Whether `daltrix--line' colours the line or only reads its state.")

(defun daltrix--put (start end face)
  (when daltrix--painting
    (put-text-property start end 'face face)))

(defun daltrix--numbers (end)
  "Colour the angles and numbers that begin words from point to END."
  (while (re-search-forward "[^ \t\n]+" end t)
    (let ((word-end (point)))
      (goto-char (match-beginning 0))
      (cond ((looking-at daltrix--angle-regexp)
             (daltrix--put (point) (match-end 0) 'daltrix-angle-face))
            ((looking-at daltrix--number-regexp)
             (daltrix--put (point) (match-end 0) 'daltrix-number-face)))
      (goto-char word-end))))

(defun daltrix--line (state)
  "Colour the line at point, read in STATE (nil, `points' or `index').
Return the state of the next line."
  (let ((end (line-end-position)))
    (skip-chars-forward " \t" end)
    (cond
     ((eq state 'points)
      (if (looking-at "/\\(?:[ \t]\\|$\\)")
          (progn (daltrix--put (point) (1+ (point)) 'daltrix-slash-face)
                 (daltrix--put (1+ (point)) end 'daltrix-comment-face)
                 nil)
        (daltrix--numbers end)
        'points))
     ((eq state 'index)
      (let ((next 'index))
        (while (and (eq next 'index) (re-search-forward "[^ \t\n]+" end t))
          (let ((start (match-beginning 0)))
            (cond ((eq (char-after start) ?/)
                   (if (= (match-end 0) (1+ start))
                       (progn (daltrix--put start (1+ start) 'daltrix-slash-face)
                              (daltrix--put (1+ start) end 'daltrix-comment-face))
                     (daltrix--put start end 'daltrix-comment-face))
                   (setq next nil))
                  ((memq (char-after start) '(?0 ?1 ?2 ?3 ?4 ?5 ?6 ?7 ?8 ?9))
                   (daltrix--put start (match-end 0) 'daltrix-number-face))
                  (t (daltrix--put start end 'daltrix-comment-face)
                     (setq next nil)))))
        next))
     ((looking-at "\\(?:Points\\|VecPoints\\)\\(?:[ \t]\\|$\\)")
      (daltrix--put (point) (+ (point) (if (eq (char-after) ?P) 6 9)) 'daltrix-command-face)
      (daltrix--numbers end)
      'points)
     ((looking-at "\\(?:3DPoly\\|ShadedPoly\\)\\(?:[ \t]\\|$\\)")
      (let ((word-end (+ (point) (if (eq (char-after) ?3) 6 10))))
        (daltrix--put (point) word-end 'daltrix-command-face)
        (daltrix--put word-end end 'daltrix-comment-face))
      'index)
     ((looking-at daltrix--command-regexp)
      (skip-chars-forward "^ \t\n")
      (daltrix--put (match-beginning 0) (point) 'daltrix-command-face)
      (daltrix--numbers end)
      nil)
     (t (daltrix--put (point) end 'daltrix-comment-face)
        nil))))

(defvar-local daltrix--states nil
  "Known states at line starts, (POSITION . STATE), the latest first.")

(defun daltrix--forget (start _end)
  "Forget the states after START, which an edit may change."
  (while (and daltrix--states (>= (caar daltrix--states) start))
    (pop daltrix--states)))

(defun daltrix--scan (state limit)
  "Go from point, a line start in STATE, to LIMIT, a later line start.
Return the state there.  Outside an index list only the lines that open or
end a block matter, so the search jumps to the next of them."
  (while (< (point) limit)
    (cond
     ((null state)
      (when (re-search-forward
             "^[ \t]*\\(?:\\(Points\\|VecPoints\\)\\|3DPoly\\|ShadedPoly\\)\\(?:[ \t]\\|$\\)"
             limit 'move)
        (setq state (if (match-beginning 1) 'points 'index))
        (forward-line 1)))
     ((eq state 'points)
      (when (re-search-forward "^[ \t]*/\\(?:[ \t]\\|$\\)" limit 'move)
        (setq state nil)
        (forward-line 1)))
     (t (let ((daltrix--painting nil))
          (setq state (daltrix--line state)))
        (forward-line 1)))
    (when (and (< (point) limit)
               (> (point) (+ (or (caar daltrix--states) (point-min)) 100000)))
      (push (cons (point) state) daltrix--states)))
  state)

(defun daltrix--state-at (position)
  "The state of the line that begins at POSITION, read from the nearest known one."
  (save-excursion
    (let ((known (seq-find (lambda (entry) (<= (car entry) position)) daltrix--states)))
      (goto-char (if known (car known) (point-min)))
      (daltrix--scan (cdr known) position))))

(defun daltrix--fontify (limit)
  "Colour the lines from point to LIMIT; a font-lock matcher that finds nothing."
  (let ((state (daltrix--state-at (line-beginning-position))))
    (beginning-of-line)
    (while (< (point) limit)
      (setq state (daltrix--line state))
      (forward-line 1)))
  nil)

(defun daltrix-check ()
  "Check the file with daltrix-render --check; `next-error' walks the problems."
  (interactive)
  (compile (concat "daltrix-render --check " (shell-quote-argument (buffer-file-name)))))

;;;###autoload
(define-derived-mode daltrix-mode prog-mode "Daltrix"
  "A major mode for scenery source files."
  (setq-local font-lock-defaults '(((daltrix--fontify)) t))
  (setq-local font-lock-multiline t)
  (setq-local jit-lock-contextually t)
  (setq-local comment-start "# ")
  (add-hook 'before-change-functions #'daltrix--forget nil t)
  (when buffer-file-name
    (setq-local compile-command
                (concat "daltrix-render --check " (shell-quote-argument buffer-file-name)))))

;;;###autoload
(defun daltrix-scenery-text-p ()
  "Whether the buffer is a .txt file with a RefPoint line among its first lines."
  (and buffer-file-name
       (string-match-p "\\.txt\\'" buffer-file-name)
       (save-excursion
         (goto-char (point-min))
         (re-search-forward "^[ \t]*RefPoint[^ \t\n]*\\(?:[ \t]\\|$\\)"
                            (line-end-position 30) t))))

;;;###autoload
(add-to-list 'auto-mode-alist '("\\.scenery\\'" . daltrix-mode))
;;;###autoload
(add-to-list 'magic-mode-alist '(daltrix-scenery-text-p . daltrix-mode))

;;;###autoload
(with-eval-after-load 'eglot
  (add-to-list 'eglot-server-programs '(daltrix-mode "daltrix-lsp")))

(provide 'daltrix-mode)

;;; daltrix-mode.el ends here
