/*
 * Gives each default-constructed print record its own dialog, deleted together with the record.
 */
#include "mfc/PrintInfo.h"

IMPLEMENT_DYNAMIC(CPrintDialog, CObject)

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags) : m_bPrintSetupOnly(bPrintSetupOnly) {
    m_pd.Flags = dwFlags;
}

CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE)) {}

CPrintInfo::~CPrintInfo() {
    delete m_pPD;
}
