// The program's resource, command and control numbers.
#pragma once

#include "platform/ui/StandardIds.h"

// Resource sets.
inline constexpr int IDR_MAINFRAME = 128;  // menu, accelerators, icon, title string
inline constexpr int IDR_QUORVETYPE = 129; // menu, icon and template string; tool bar 129

// Commands.
inline constexpr UINT ID_DO_READING = 32772;
// The spread's shortcut menu alone: on no menu bar, tool bar or accelerator table.
inline constexpr UINT ID_READING_COPY = 32780;
inline constexpr UINT ID_READING_SAVE_PICTURE = 32781;
inline constexpr UINT ID_READING_SAVE_TEXT = 32782;
inline constexpr UINT ID_PAST_READINGS = 32783;
inline constexpr UINT ID_ZOOM_IN = 32784;
inline constexpr UINT ID_ZOOM_OUT = 32785;
inline constexpr UINT ID_ZOOM_FIT = 32786;
inline constexpr UINT ID_ZOOM_ACTUAL = 32787;
inline constexpr UINT ID_SHOW_READING_PANE = 32788;

// Dialog bars of the main frame.
inline constexpr UINT IDW_READING_PANE = 0xE810;
inline constexpr UINT IDW_PAST_READINGS = 0xE811;

// Dialogs.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_SUIT = 141;
inline constexpr int IDD_COURT = 151;
inline constexpr int IDD_SHUFFLE = 181;
inline constexpr int IDD_INTERPRET = 250;

// Pictures.
inline constexpr int IDB_SPLASH = 102;
inline constexpr int IDB_TOOLBAR = 129;
inline constexpr int IDB_ABOUT = 130;
inline constexpr int IDB_CUP = 142;
inline constexpr int IDB_PENTACLE = 143;
inline constexpr int IDB_SWORD = 144;
inline constexpr int IDB_WAND = 145;
inline constexpr int IDB_BLANK_SLOT = 152;
inline constexpr int IDB_CARD_BACK = 183;
inline constexpr int IDB_CROSSING_CANVAS = 249;

// Controls.
inline constexpr int IDC_STATIC = -1;
inline constexpr int IDC_CUPS = 1000;
inline constexpr int IDC_WANDS = 1001;
inline constexpr int IDC_PENTACLES = 1002;
inline constexpr int IDC_SWORDS = 1003;
inline constexpr int IDC_PAGE = 1005;
inline constexpr int IDC_KNIGHT = 1006;
inline constexpr int IDC_QUEEN = 1007;
inline constexpr int IDC_KING = 1008;
inline constexpr int IDC_PROGRESS = 1012;
inline constexpr int IDC_SHUFFLING = 1013;
inline constexpr int IDC_POSITION_MEANING = 1014;
inline constexpr int IDC_CARD_MEANING = 1015;
// The reading pane's and the past readings' controls.
inline constexpr int IDC_QUESTION = 1100;
inline constexpr int IDC_POSITIONS = 1101;
inline constexpr int IDC_OPEN_PAST_READINGS = 1102;
inline constexpr int IDC_SEARCH = 1110;
inline constexpr int IDC_READINGS = 1111;
inline constexpr int IDC_READING_TEXTS = 1112;
inline constexpr int IDC_READING_PICTURE = 1113;
