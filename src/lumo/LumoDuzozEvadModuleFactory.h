// The Lumo family's factory: the registry of the family's module configurations and
// documents, and the tool's operations on them.
#pragma once

#include <vector>

#include "AbstractParamInterface.h"
#include "foundation/FamilyDocuments.h"
#include "win/Export.h"

// The class below uses these names only for pointers and template arguments, so declaring them is
// enough; code that works on m_docs needs their full headers.
class CModuleConfig;
class CLumoAxisParameterDoc;
class CLumoAxisCommParamDoc;
class CLumoAxisProfileDataDoc;

// The overrides answer CAbstractParamInterface; the state behind them is m_docs and the last
// shared pairs, so what a call finds depends on what was registered before it.
class TOVAN_EXPORT CLumoDuzozEvadModuleFactory : public CAbstractParamInterface {
  public:
    CLumoDuzozEvadModuleFactory();
    // A copy takes over the last kind, the axis limit and the shared pairs; for the registered
    // documents it depends on how CFamilyDocuments copies itself.
    CLumoDuzozEvadModuleFactory(const CLumoDuzozEvadModuleFactory&) = default;
    CLumoDuzozEvadModuleFactory& operator=(const CLumoDuzozEvadModuleFactory&) = default;

    void DeInitialize() override;
    void Serialize(CArchive& ar) override;
    void SerializeSelectedModule(CModuleConfig* config, CArchive& ar, int kind) override;
    void SerializeForConvertNemboFile(void*& file, CString moduleName, UINT& result) override;
    void SerializeForFileExportImport(CArchive& ar, CString moduleName, int kind, int axis, int bWithType,
                                      int version) override;
    BOOL GetDataValidInfo(CString moduleName, UINT kind, CValidInfoList& list) override;
    BOOL GetPLCParam(UINT kind, CDocument* doc, void* buffer, int axis, int reserved) override;
    BOOL SetPLCParam(UINT kind, CDocument* doc, void* const block, int axis, int reserved) override;
    int GetParamSize(UINT kind, CDocument* doc) override;
    BOOL ReDrawUpdatedViews(DWORD flags) override;
    BOOL SetProjectInfo(std::vector<CModuleConfig*> configs) override;
    BOOL GetProjectInfo(std::vector<CModuleConfig*>& configs) override;
    // Returns FALSE only for a null `doc` or kind 4, so TRUE does not prove that the document was
    // registered.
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
    // `ints` is neither read nor filled in this family, here and in SetSharedData.
    void GetSharedData(CString moduleName, CSharedDataList& pairs, std::vector<int>& ints, int kind) override;
    void SetSharedData(CString moduleName, CSharedDataList& pairs, std::vector<int>& ints, int kind) override;
    void SendToolBarCommand(int command) override;
    LONG GetDataVersion(int kind, DWORD code) override;
    virtual ~CLumoDuzozEvadModuleFactory();

    // Empties the registry and the shared pairs; the constructor and the destructor both run it.
    void Initialize();
    void UpdateConfigInfo();
    CModuleConfig* FindConfigPtr(CString moduleName);
    CLumoAxisParameterDoc* GetAxisParamDoc(CString moduleName);
    int GetProfileDocList(CString moduleName, std::vector<CLumoAxisProfileDataDoc*>& list);
    CLumoAxisProfileDataDoc* GetAxisProfileDoc(CString moduleName, UINT axis);

    int GetLastKind() const { return m_nLastKind; }

  private:
    // Kind of the last SetDLLDocPointer call that returned TRUE. It is 0 until there was one, so 0
    // can mean either no call or a call with kind 0.
    int m_nLastKind = 0;
    // Passed to the valid-info query; no method here changes it.
    int m_nAxisLimit = 4;
    registry::CFamilyDocuments<CLumoAxisParameterDoc, CLumoAxisCommParamDoc, CLumoAxisProfileDataDoc> m_docs;
    // The pairs of the last SetSharedData with kind 0 or 1, held for GetSharedData.
    CSharedDataList m_sharedData;
};
