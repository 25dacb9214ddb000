// What every module document does alike around its data: it takes its texts from the resource
// library for as long as it lives, is titled after its module and a text of its kind, passes
// its modified state on to the module's edit bit and reads its module's data version. A
// document without a module keeps its title and touches no edit bit. The family documents
// derive from it and keep CDocument as the base of their run-time class.
#pragma once

#include "mfc/Archive.h"
#include "mfc/CString.h"
#include "mfc/Document.h"
#include "win/WinTypes.h"

class CModuleConfig;

class CModuleDocument : public CDocument {
  public:
    // The data version of a document without a module.
    static constexpr UINT kNoConfigVersion = 0x300;

    void SetModuleName(CString name) { m_strModuleName = name; }
    CString GetModuleName() const { return m_strModuleName; }
    CModuleConfig* GetConfig() const { return m_pConfig; }
    // Title: the module's name, a point and the text of the document's kind; the module name
    // follows the module's. Nothing changes without a module.
    void UpdateModuleName();
    BOOL OnNewDocument() override;

  protected:
    explicit CModuleDocument(UINT titleId);
    ~CModuleDocument() override;

    // Stores the module and titles the document after it.
    void SetConfig(CModuleConfig* config);
    CModuleConfig* GetModuleConfig() const { return m_pConfig; }
    // Sets MFC's flag and, with a module, its edit bit; true when the document has a module.
    bool SetModifiedAndEditBit(int modified);
    // The tool repaints after it has stored the data: the flag is cleared, the edit bit is not.
    void OnRepaintView();
    UINT DataVersion() const;

  private:
    UINT m_nTitleId;
    CString m_strModuleName;
    CModuleConfig* m_pConfig = nullptr;
    HINSTANCE m_hPrevResource;
};

// A record with an unversioned archive member for data versions below `first` and a versioned
// one from `first` on.
template <class Record> void SerializeFromVersion(CArchive& ar, Record& record, UINT version, UINT first) {
    if (version >= first)
        record.Serialize(ar, static_cast<int>(version));
    else
        record.Serialize(ar);
}
