// The Motion family's factory: the registry of the family's module configurations and of each
// module's parameter, common, axis-group and position documents, the tool's operations on them,
// the framed PLC blocks and the move of an axis's data after its servo drive took another node
// address.
#pragma once

#include <vector>

#include "AbstractParamInterface.h"
#include "foundation/FamilyDocuments.h"
#include "win/Export.h"

class CModuleConfig;
class CMotionAxisParameterDoc;
class CMotionAxisCommParamDoc;
class CMotionPositionDataDoc;
class CAxisGroupParameterDoc;
class CData;

class TOVAN_EXPORT CMotionDuzozEvadModuleFactory : public CAbstractParamInterface {
  public:
    CMotionDuzozEvadModuleFactory();
    CMotionDuzozEvadModuleFactory(const CMotionDuzozEvadModuleFactory& other);
    CMotionDuzozEvadModuleFactory& operator=(const CMotionDuzozEvadModuleFactory& other);

    void DeInitialize() override;
    void Serialize(CArchive& ar) override;
    void SerializeSelectedModule(CModuleConfig* config, CArchive& ar, int kind) override;
    void SerializeForConvertNemboFile(void*& file, CString moduleName, UINT& result) override;
    void SerializeForFileExportImport(CArchive& ar, CString moduleName, int kind, int axis, int bWithType,
                                      int version) override;
    BOOL GetDataValidInfo(CString moduleName, UINT kind, CValidInfoList& list) override;
    BOOL GetPLCParam(UINT kind, CDocument* doc, void* buffer, int index, int reserved) override;
    BOOL SetPLCParam(UINT kind, CDocument* doc, void* const block, int index, int reserved) override;
    int GetParamSize(UINT kind, CDocument* doc) override;
    BOOL ReDrawUpdatedViews(DWORD flags) override;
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
    void Verify(UINT kind, CDocument* doc, void* const block, int index, int reserved,
                std::vector<CString>& lines, CString label) override;
    void GetSharedData(CString moduleName, CSharedDataList& pairs, std::vector<int>& ints, int kind) override;
    void SetSharedData(CString moduleName, CSharedDataList& pairs, std::vector<int>& ints, int kind) override;
    void SendToolBarCommand(int command) override;
    LONG GetDataVersion(int kind, DWORD code) override;
    virtual ~CMotionDuzozEvadModuleFactory();

    void Initialize();
    void UpdateConfigInfo();
    // The rename of the module's documents, then the move of every axis's basic parameters
    // whose servo drive took the node address of another axis.
    void UpdateSelectedConfigInfo(CModuleConfig* config);
    CModuleConfig* FindConfigPtr(CString moduleName);
    CMotionAxisParameterDoc* GetAxisParamDoc(CString moduleName);
    CAxisGroupParameterDoc* GetAxisGroupParamDoc(CString moduleName);
    CMotionPositionDataDoc* GetPositionDataDoc(CString moduleName);

    // The sum mod 2^32 of the payload's whole little-endian 32-bit words.
    DWORD GetCheckSum(void* const payload, int size);
    // Appends the frame around `size` payload bytes to `data`, which holds size + 16 bytes
    // from its position; the tags in lower case when `lowerCase` is non-zero.
    void MakeHeaderFooterFrame(CData& data, int size, char* payload, int lowerCase);

    int GetLastKind() const { return m_nLastKind; }

  private:
    int m_nLastKind = 0;
    int m_nAxisLimit = 40;
    // The family register's third list holds the position documents.
    registry::CFamilyDocuments<CMotionAxisParameterDoc, CMotionAxisCommParamDoc, CMotionPositionDataDoc>
        m_docs;
    std::vector<CAxisGroupParameterDoc*> m_groupDocs;
    CSharedDataList m_sharedData;
};
