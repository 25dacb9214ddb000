/*
 * Answers a single kind of system parameter request with fixed metrics and fonts, and returns
 * FALSE for others before anything is written.
 */
#include "mfc/SystemMetrics.h"

namespace {
LOGFONT SystemFont(LONG height, LONG weight) {
    LOGFONT lf;
    // A negative height asks for character height, not cell height, as usual in Windows fonts.
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfFaceName = "Segoe UI";
    return lf;
}
} // namespace

BOOL SystemParametersInfo(UINT action, UINT uiParam, LPVOID pvParam, UINT) {
    if (action != SPI_GETNONCLIENTMETRICS || pvParam == nullptr)
        return FALSE;
    auto* ncm = static_cast<NONCLIENTMETRICS*>(pvParam);
    // The caller must set cbSize beforehand, and it must equal uiParam.
    if (uiParam != ncm->cbSize || (uiParam != kNonClientMetricsSize && uiParam != kNonClientMetricsSizeOld))
        return FALSE;
    ncm->iBorderWidth = 1;
    ncm->iScrollWidth = 17;
    ncm->iScrollHeight = 17;
    ncm->iCaptionWidth = 36;
    ncm->iCaptionHeight = 22;
    ncm->lfCaptionFont = SystemFont(-12, FW_NORMAL);
    ncm->iSmCaptionWidth = 22;
    ncm->iSmCaptionHeight = 22;
    ncm->lfSmCaptionFont = SystemFont(-12, FW_NORMAL);
    ncm->iMenuWidth = 19;
    ncm->iMenuHeight = 19;
    ncm->lfMenuFont = SystemFont(-12, FW_NORMAL);
    ncm->lfStatusFont = SystemFont(-12, FW_NORMAL);
    ncm->lfMessageFont = SystemFont(-12, FW_NORMAL);
    // The 500-byte form ends before this field, so it is left untouched there.
    if (uiParam == kNonClientMetricsSize)
        ncm->iPaddedBorderWidth = 4;
    return TRUE;
}
