// The Rivo family's factory: the registry of the family's module configurations and
// documents, the tool's operations on them, and the modeless simulation dialog.
#pragma once

#include <vector>

#include "AbstractParamInterface.h"
#include "foundation/FamilyDocuments.h"
#include "foundation/OwnedDialog.h"
#include "win/Export.h"

// These types appear here only as pointers, in vectors of pointers and as template arguments, so
// naming them is enough; code that calls into a document or the dialog must include its header
// itself.
class CModuleConfig;
class CRivoBasicParamDoc;
class CRivoCommParamDoc;
class CRivoProfileDataDoc;
class CRivoSimulationDlg;

class TOVAN_EXPORT CRivoDuzozEvadModuleFactory : public CAbstractParamInterface {
  public:
    CRivoDuzozEvadModuleFactory();
    // A copy shares the documents and configurations but owns no simulation dialog.
    CRivoDuzozEvadModuleFactory(const CRivoDuzozEvadModuleFactory& other);
    CRivoDuzozEvadModuleFactory& operator=(const CRivoDuzozEvadModuleFactory& other);

    void DeInitialize() override;
    void Serialize(CArchive& ar) override;
    void SerializeSelectedModule(CModuleConfig* config, CArchive& ar, int kind) override;
    // Both file and result are passed by reference, so the call can change what the caller holds
    // in each.
    void SerializeForConvertNemboFile(void*& file, CString moduleName, UINT& result) override;
    void SerializeForFileExportImport(CArchive& ar, CString moduleName, int kind, int axis, int bWithType,
                                      int version) override;
    BOOL GetDataValidInfo(CString moduleName, UINT kind, CValidInfoList& list) override;
    BOOL GetPLCParam(UINT kind, CDocument* doc, void* buffer, int axis, int reserved) override;
    // The const fixes the pointer parameter, not the bytes behind it, and as a top-level const it
    // plays no part in matching the base method. The block comes without a length; GetParamSize is
    // asked with the same kind and document.
    BOOL SetPLCParam(UINT kind, CDocument* doc, void* const block, int axis, int reserved) override;
    int GetParamSize(UINT kind, CDocument* doc) override;
    BOOL ReDrawUpdatedViews(DWORD flags) override;
    // The vector is copied but its elements are pointers, so caller and factory still refer to the
    // same configuration objects.
    BOOL SetProjectInfo(std::vector<CModuleConfig*> configs) override;
    BOOL GetProjectInfo(std::vector<CModuleConfig*>& configs) override;
    BOOL SetDLLDocPointer(CDocument* doc, CModuleConfig* config, int axis, int kind) override;
    void PrintSettings() override;
    void EndPrint(CDC* dc, CPrintInfo* info) override;
    void DoPrint(CDC* dc, CPrintInfo* info, int page) override;
    int GetPageCount(CDC* dc, CPrintInfo* info, int kind) override;
    BOOL SetModuleConfig(CModuleConfig* config, int bUpdate) override;
    BOOL ClearModuleConfig(CModuleConfig* config, int bAll) override;
    CString GetDocTitle(CString moduleName, int axis, int kind) override;
    void GetModuleUnit(CString moduleName, std::vector<UINT>& units) override;
    void GetModuleStatus(CString moduleName, std::vector<CString>& status, int kind) override;
    void ShowDialog(CString moduleName, int param, int kind) override;
    void Verify(UINT kind, CDocument* doc, void* const block, int axis, int reserved,
                std::vector<CString>& lines, CString label) override;
    void GetSharedData(CString moduleName, CSharedDataList& pairs, std::vector<int>& ints, int kind) override;
    void SetSharedData(CString moduleName, CSharedDataList& pairs, std::vector<int>& ints, int kind) override;
    void SendToolBarCommand(int command) override;
    LONG GetDataVersion(int kind, DWORD code) override;
    // Members are destroyed in reverse order of declaration, so after this destructor's body
    // m_docs goes before m_simulationDlg. A dialog that has to close ahead of the documents must
    // be dropped in the body.
    virtual ~CRivoDuzozEvadModuleFactory();

    void Initialize();
    void UpdateConfigInfo();
    CModuleConfig* FindConfigPtr(CString moduleName);
    CRivoBasicParamDoc* GetAxisParamDoc(CString moduleName);
    BOOL GetProfileDocList(CString moduleName, std::vector<CRivoProfileDataDoc*>& docs);
    BOOL GetCommParamDocList(CString moduleName, std::vector<CRivoCommParamDoc*>& docs);
    CRivoProfileDataDoc* GetAxisProfileDoc(CString moduleName, int axis);

    // The name of axis 0 to 2 from the module's list of axis names; empty for another axis.
    static CString GetAxisName(int axis);

    int GetLastKind() const { return m_nLastKind; }
    // The pointer is lent: m_simulationDlg keeps the ownership, and assigning another factory to
    // this one drops the dialog, so a pointer held across an assignment no longer refers to it.
    CRivoSimulationDlg* GetSimulationDlg() const { return m_simulationDlg.Get(); }

  private:
    // First, so that taking another factory's state drops the dialog before anything else.
    registry::COwnedDialog<CRivoSimulationDlg> m_simulationDlg;
    int m_nLastKind = 0;
    // Starts at 3, in step with the axes 0 to 2 that GetAxisName accepts.
    int m_nAxisLimit = 3;
    registry::CFamilyDocuments<CRivoBasicParamDoc, CRivoCommParamDoc, CRivoProfileDataDoc> m_docs;
    CSharedDataList m_sharedData;
};
