// The axes of one Rivo module's basic parameters, owned by the list.
#pragma once

#include <vector>

#include "mfc/Archive.h"
#include "rivo/data/RivoAxisBasicParam.h"

class CRivoMultiAxisBasicParam {
  public:
    static constexpr int kMaxAxes = 3;

    CRivoMultiAxisBasicParam();
    // `count` axes from consecutive 84-byte Nembo slots.
    CRivoMultiAxisBasicParam(StructNemboAxisBasicParam* slots, int count);
    CRivoMultiAxisBasicParam(const CRivoMultiAxisBasicParam&) = delete;
    CRivoMultiAxisBasicParam& operator=(const CRivoMultiAxisBasicParam&) = delete;
    virtual ~CRivoMultiAxisBasicParam();

    // A count below 0 or above three fails with CArchiveException before any axis changes.
    void Serialize(CArchive& ar);

    CRivoAxisBasicParam* GetAxis(int index) const;
    int GetAxisNum() const;
    int SetAxisNum(int count);
    void Copy(const CRivoMultiAxisBasicParam& other);
    CRivoMultiAxisBasicParam* Clone() const;
    void AllocAxes();
    void DeleteAllAxes();

  private:
    int m_axisCount;
    std::vector<CRivoAxisBasicParam*> m_axes;
};
