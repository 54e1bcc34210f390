#pragma once

// The framework's standard command identifiers and the identifiers of its own texts.

constexpr unsigned int ID_SEPARATOR = 0;

constexpr unsigned int ID_FILE_NEW = 57600;
constexpr unsigned int ID_FILE_OPEN = 57601;
constexpr unsigned int ID_FILE_SAVE = 57603;
constexpr unsigned int ID_FILE_SAVE_AS = 57604;
constexpr unsigned int ID_FILE_PRINT = 57607;
constexpr unsigned int ID_FILE_MRU_FILE1 = 57616;
constexpr unsigned int ID_FILE_MRU_FILE16 = 57631;

constexpr unsigned int ID_EDIT_COPY = 57634;
constexpr unsigned int ID_EDIT_CUT = 57635;
constexpr unsigned int ID_EDIT_PASTE = 57637;
constexpr unsigned int ID_EDIT_UNDO = 57643;

constexpr unsigned int ID_APP_ABOUT = 57664;
constexpr unsigned int ID_APP_EXIT = 57665;
constexpr unsigned int ID_NEXT_PANE = 57680;
constexpr unsigned int ID_PREV_PANE = 57681;

constexpr unsigned int ID_VIEW_TOOLBAR = 59392;
constexpr unsigned int ID_VIEW_STATUS_BAR = 59393;
// The bars' child identifiers are the commands that show and hide them.
constexpr unsigned int AFX_IDW_TOOLBAR = ID_VIEW_TOOLBAR;
constexpr unsigned int AFX_IDW_STATUS_BAR = ID_VIEW_STATUS_BAR;

constexpr unsigned int AFX_IDS_APP_TITLE = 57344;
constexpr unsigned int AFX_IDS_IDLEMESSAGE = 57345;
constexpr unsigned int AFX_IDS_OPENFILE = 61440;
constexpr unsigned int AFX_IDS_ALLFILTER = 61442;
constexpr unsigned int AFX_IDS_UNTITLED = 61443;
constexpr unsigned int AFX_IDP_FAILED_TO_OPEN_DOC = 61697;
constexpr unsigned int AFX_IDP_FAILED_TO_CREATE_DOC = 61700;
constexpr unsigned int AFX_IDP_FAILED_TO_START_PRINT = 61702;

// What the command line's open and print report on the error stream, after the
// program's name.
constexpr unsigned int AFX_IDS_CANNOT_OPEN_FILE = 61760;
constexpr unsigned int AFX_IDS_NO_FILE_TO_PRINT = 61761;
constexpr unsigned int AFX_IDS_NO_PRINTER_NAMED = 61762;
constexpr unsigned int AFX_IDS_NO_PRINTER = 61763;
constexpr unsigned int AFX_IDS_CANNOT_PRINT = 61764;

// The framework's texts of its own, told on the command line: the usage that
// --help prints, and the notice that the settings file is no regular file (%1 its path).
constexpr unsigned int IDS_COMMAND_LINE_USAGE = 61250;
constexpr unsigned int IDS_SETTINGS_NOT_A_FILE = 61251;
// Pane 0 while a drag that the window does not take is over it.
constexpr unsigned int IDS_DROP_ONE_FILE = 61252;
// Pane 0 while a long read goes on; %1 is the percentage read.
constexpr unsigned int IDS_READ_PROGRESS = 61204;
