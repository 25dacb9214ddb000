// The system's metrics and settings a library asks for: the fonts of the non-client areas.
#pragma once

#include "mfc/Gdi.h"
#include "win/Export.h"
#include "win/WinTypes.h"

#ifndef SPI_GETNONCLIENTMETRICS
#define SPI_GETNONCLIENTMETRICS 0x0029
#endif
#ifndef COLOR_INFOTEXT
#define COLOR_INFOTEXT 23
#define COLOR_INFOBK 24
#endif

struct NONCLIENTMETRICS {
    UINT cbSize;
    int iBorderWidth;
    int iScrollWidth;
    int iScrollHeight;
    int iCaptionWidth;
    int iCaptionHeight;
    LOGFONT lfCaptionFont;
    int iSmCaptionWidth;
    int iSmCaptionHeight;
    LOGFONT lfSmCaptionFont;
    int iMenuWidth;
    int iMenuHeight;
    LOGFONT lfMenuFont;
    LOGFONT lfStatusFont;
    LOGFONT lfMessageFont;
    int iPaddedBorderWidth;
};

// The sizes Windows gives the record in cbSize: with and without the padded border width.
constexpr UINT kNonClientMetricsSize = 504;
constexpr UINT kNonClientMetricsSizeOld = 500;

// SPI_GETNONCLIENTMETRICS fills a NONCLIENTMETRICS whose cbSize and uiParam name one of
// the Windows sizes; FALSE for any other request.
TOVAN_EXPORT BOOL SystemParametersInfo(UINT action, UINT uiParam, LPVOID pvParam, UINT fWinIni);
