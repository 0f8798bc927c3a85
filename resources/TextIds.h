/* The numbers of the texts in the string tables of resources/lang/: one table per language,
   every language with every text. Plain #defines, read by the resource compiler and by C++. */
#pragma once

/* The launcher's info line. */
#define IDS_WELCOME 100
#define IDS_HOVER_DATACDDVD 101
#define IDS_HOVER_VCDDVDVIDEO 102
#define IDS_HOVER_AUDIOCD 103
#define IDS_HOVER_MORETOOLS 104

/* The drop-down menus' entries. */
#define IDS_MENU1 111
#define IDS_MENU2 112
#define IDS_MENU3 113
#define IDS_MENU4 114
#define IDS_MENU5 115
#define IDS_MENU6 116
#define IDS_MENU7 117

/* The buttons' words (those of the pictures, and the names the title buttons are read by). */
#define IDS_WORD_MIN 120
#define IDS_WORD_CLOSE 121
#define IDS_WORD_DATACDDVD 122
#define IDS_WORD_VCDDVDVIDEO 123
#define IDS_WORD_AUDIOCD 124
#define IDS_WORD_MORETOOLS 125
#define IDS_WORD_HELP 126
#define IDS_WORD_ABOUT 127
#define IDS_WORD_HOME 128

/* The About dialog. %1 in its caption stands for the application's title. */
#define IDS_ABOUT_CAPTION 200
#define IDS_ABOUT_TAB_ABOUT 201
#define IDS_ABOUT_TAB_UPDATE 202
#define IDS_ABOUT_COPYRIGHT 203
#define IDS_ABOUT_WEB_SITE 204
#define IDS_ABOUT_SUPPORT 205
#define IDS_ABOUT_CHECK_TITLE 206
#define IDS_ABOUT_CHECK 207
#define IDS_ABOUT_PRODUCT_INFO 208
#define IDS_ABOUT_UPDATES 209
#define IDS_ABOUT_OK 210
