// MFC's array and list collections. An index outside an array throws std::out_of_range
// (MFC asserts); a list position is an opaque node handle.
#pragma once

#include <stdexcept>
#include <vector>

#include "mfc/CString.h"
#include "mfc/Object.h"
#include "win/Export.h"

typedef void* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

// Wraps a std::vector. Copying copies the elements, so a copied array of pointers shares its
// objects with the original, and neither deletes them.
template <class TYPE, class ARG_TYPE = const TYPE&> class CArray : public CObject {
  public:
    CArray() = default;
    CArray(const CArray& o) : CObject(), m_data(o.m_data) {}
    CArray& operator=(const CArray& o) {
        m_data = o.m_data;
        return *this;
    }
    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_data.empty(); }
    // A negative size counts as 0. New elements are value-initialized, so numbers and pointers
    // start at zero; the second argument, MFC's growth step, is ignored.
    void SetSize(INT_PTR newSize, INT_PTR = -1) {
        m_data.resize(newSize < 0 ? 0 : static_cast<size_t>(newSize));
    }
    void RemoveAll() { m_data.clear(); }
    const TYPE& GetAt(INT_PTR i) const { return m_data.at(Index(i)); }
    TYPE& GetAt(INT_PTR i) { return m_data.at(Index(i)); }
    void SetAt(INT_PTR i, ARG_TYPE v) { m_data.at(Index(i)) = v; }
    TYPE& ElementAt(INT_PTR i) { return m_data.at(Index(i)); }
    const TYPE& operator[](INT_PTR i) const { return GetAt(i); }
    TYPE& operator[](INT_PTR i) { return ElementAt(i); }
    // The pointer should not be kept across operations that change the array's size, since the
    // vector may move its elements.
    TYPE* GetData() { return m_data.data(); }
    const TYPE* GetData() const { return m_data.data(); }
    INT_PTR Add(ARG_TYPE v) {
        m_data.push_back(v);
        return GetUpperBound();
    }
    // Writing index 5 in an array of 2 first grows it to 6, with 2 to 4 value-initialized. A
    // negative index grows nothing and throws in SetAt.
    void SetAtGrow(INT_PTR i, ARG_TYPE v) {
        if (i >= GetSize())
            SetSize(i + 1);
        SetAt(i, v);
    }
    // Beyond the end it fills the gap first: inserting one value at 5 in an array of 2 grows it to
    // 5, then adds the value, for a size of 6.
    void InsertAt(INT_PTR i, ARG_TYPE v, INT_PTR count = 1) {
        if (i > GetSize())
            SetSize(i);
        m_data.insert(m_data.begin() + Index(i), static_cast<size_t>(count), v);
    }
    // The vector's erase does not check its range, so it is checked here first: with 3 elements,
    // removing 2 from index 2 throws and changes nothing.
    void RemoveAt(INT_PTR i, INT_PTR count = 1) {
        if (i < 0 || count < 0 || i + count > GetSize())
            throw std::out_of_range("CArray::RemoveAt");
        m_data.erase(m_data.begin() + i, m_data.begin() + i + count);
    }
    void Copy(const CArray& o) { m_data = o.m_data; }
    // Returns the index of the first appended element, which is the old size.
    INT_PTR Append(const CArray& o) {
        const INT_PTR at = GetSize();
        m_data.insert(m_data.end(), o.m_data.begin(), o.m_data.end());
        return at;
    }
    typename std::vector<TYPE>::iterator begin() { return m_data.begin(); }
    typename std::vector<TYPE>::iterator end() { return m_data.end(); }
    typename std::vector<TYPE>::const_iterator begin() const { return m_data.begin(); }
    typename std::vector<TYPE>::const_iterator end() const { return m_data.end(); }

  private:
    // Rejects negatives before the cast to an unsigned type. InsertAt depends on this, because it
    // uses the result as an iterator offset and not through at().
    static size_t Index(INT_PTR i) {
        if (i < 0)
            throw std::out_of_range("CArray index");
        return static_cast<size_t>(i);
    }
    std::vector<TYPE> m_data;
};

class TOVAN_EXPORT CStringArray : public CArray<CString, const CString&> {};
class TOVAN_EXPORT CPtrArray : public CArray<void*, void*> {};
class TOVAN_EXPORT CObArray : public CArray<CObject*, CObject*> {};
class TOVAN_EXPORT CDWordArray : public CArray<DWORD, DWORD> {};
class TOVAN_EXPORT CUIntArray : public CArray<UINT, UINT> {};
class TOVAN_EXPORT CWordArray : public CArray<WORD, WORD> {};
class TOVAN_EXPORT CByteArray : public CArray<BYTE, BYTE> {};

// Gives a pointer array a typed interface by hiding the base's methods. The casts are unchecked,
// so store only TYPE pointers; operator[] returns a copy, so elements are replaced through SetAt.
template <class BASE_CLASS, class TYPE> class CTypedPtrArray : public BASE_CLASS {
  public:
    TYPE GetAt(INT_PTR i) const { return static_cast<TYPE>(BASE_CLASS::GetAt(i)); }
    TYPE operator[](INT_PTR i) const { return GetAt(i); }
    INT_PTR Add(TYPE v) { return BASE_CLASS::Add(v); }
    void SetAt(INT_PTR i, TYPE v) { BASE_CLASS::SetAt(i, v); }
};

// Doubly linked list of values with MFC's position-based walk.
template <class TYPE, class ARG_TYPE = const TYPE&> class CList : public CObject {
    struct Node {
        Node* next;
        Node* prev;
        TYPE value;
    };

  public:
    CList() = default;
    // Copying is barred because a member-wise copy would share the nodes, and both destructors
    // would delete them.
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    ~CList() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }
    POSITION GetHeadPosition() const { return m_head; }
    POSITION GetTailPosition() const { return m_tail; }
    TYPE& GetHead() { return Checked(m_head)->value; }
    TYPE& GetTail() { return Checked(m_tail)->value; }
    // Returns the value at pos and moves pos on, to null after the tail. A caller that saved the
    // old position can therefore remove that node and carry on walking.
    TYPE& GetNext(POSITION& pos) {
        Node* n = Checked(pos);
        pos = n->next;
        return n->value;
    }
    const TYPE& GetNext(POSITION& pos) const {
        Node* n = Checked(pos);
        pos = n->next;
        return n->value;
    }
    TYPE& GetPrev(POSITION& pos) {
        Node* n = Checked(pos);
        pos = n->prev;
        return n->value;
    }
    TYPE& GetAt(POSITION pos) { return Checked(pos)->value; }
    void SetAt(POSITION pos, ARG_TYPE v) { Checked(pos)->value = v; }
    POSITION AddTail(ARG_TYPE v) {
        Node* n = new Node{nullptr, m_tail, v};
        if (m_tail)
            m_tail->next = n;
        else
            m_head = n;
        m_tail = n;
        ++m_count;
        return n;
    }
    POSITION AddHead(ARG_TYPE v) {
        Node* n = new Node{m_head, nullptr, v};
        if (m_head)
            m_head->prev = n;
        else
            m_tail = n;
        m_head = n;
        ++m_count;
        return n;
    }
    // Where a neighbour is missing, the head or tail pointer is updated instead, so both become
    // null when the last node goes. pos is invalid afterwards; positions of other nodes stay good.
    void RemoveAt(POSITION pos) {
        Node* n = Checked(pos);
        (n->prev ? n->prev->next : m_head) = n->next;
        (n->next ? n->next->prev : m_tail) = n->prev;
        delete n;
        --m_count;
    }
    // The value is copied out before the node that holds it is deleted. An empty list throws in
    // GetHead.
    TYPE RemoveHead() {
        TYPE v = GetHead();
        RemoveAt(m_head);
        return v;
    }
    TYPE RemoveTail() {
        TYPE v = GetTail();
        RemoveAt(m_tail);
        return v;
    }
    void RemoveAll() {
        while (m_head)
            RemoveAt(m_head);
    }
    // The search starts behind `after`, so passing the last result finds the next equal value;
    // null starts at the head.
    POSITION Find(ARG_TYPE v, POSITION after = nullptr) const {
        for (Node* n = after ? static_cast<Node*>(after)->next : static_cast<Node*>(m_head); n; n = n->next)
            if (n->value == v)
                return n;
        return nullptr;
    }
    // Walks from the head, so the cost grows with the index. Null for a negative index or one past
    // the end.
    POSITION FindIndex(INT_PTR index) const {
        if (index < 0)
            return nullptr;
        Node* n = static_cast<Node*>(m_head);
        for (INT_PTR i = 0; n && i < index; ++i)
            n = n->next;
        return n;
    }

  private:
    // Catches null only: a position has to come from this list, and its node must still exist.
    static Node* Checked(POSITION pos) {
        if (pos == nullptr)
            throw std::out_of_range("CList position");
        return static_cast<Node*>(pos);
    }
    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    INT_PTR m_count = 0;
};

class TOVAN_EXPORT CPtrList : public CList<void*, void*> {};
class TOVAN_EXPORT CObList : public CList<CObject*, CObject*> {};
class TOVAN_EXPORT CStringList : public CList<CString, const CString&> {};

// Same scheme as CTypedPtrArray, for lists. Find, SetAt and RemoveAt are inherited as they are,
// without the typed interface.
template <class BASE_CLASS, class TYPE> class CTypedPtrList : public BASE_CLASS {
  public:
    TYPE GetHead() { return static_cast<TYPE>(BASE_CLASS::GetHead()); }
    TYPE GetTail() { return static_cast<TYPE>(BASE_CLASS::GetTail()); }
    TYPE GetNext(POSITION& pos) { return static_cast<TYPE>(BASE_CLASS::GetNext(pos)); }
    TYPE GetPrev(POSITION& pos) { return static_cast<TYPE>(BASE_CLASS::GetPrev(pos)); }
    TYPE GetAt(POSITION pos) { return static_cast<TYPE>(BASE_CLASS::GetAt(pos)); }
    TYPE RemoveHead() { return static_cast<TYPE>(BASE_CLASS::RemoveHead()); }
    TYPE RemoveTail() { return static_cast<TYPE>(BASE_CLASS::RemoveTail()); }
    POSITION AddTail(TYPE v) { return BASE_CLASS::AddTail(v); }
    POSITION AddHead(TYPE v) { return BASE_CLASS::AddHead(v); }
};
