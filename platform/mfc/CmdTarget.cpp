/*
 * Routes messages and commands to handlers by searching message maps from an object's own class
 * towards its bases. OnCmdMsg and CCmdUI::DoUpdate both pack an id and a code into a WM_COMMAND
 * and send it through DispatchMessageMap, where the first matching entry wins.
 */
#include "mfc/CmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    // The null base pointer ends the chain, as the null pfn above ends the entries.
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

BOOL CCmdTarget::DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn != nullptr; ++e) {
            if (e->nMessage != message)
                continue;
            if (message == WM_COMMAND && (e->nCode != code || id < e->nID || id > e->nLastID))
                continue;
            if (message == WM_NOTIFY) {
                const auto* header = reinterpret_cast<const NMHDR*>(lParam);
                if (header == nullptr || e->nCode != header->code || header->idFrom < e->nID ||
                    header->idFrom > e->nLastID)
                    continue;
            }
            const LRESULT r = e->pfn(this, message, wParam, lParam);
            if (result)
                *result = r;
            // TRUE means that an entry matched, whatever its handler returned; the handler's own
            // value goes out through result.
            return TRUE;
        }
        if (map->pfnGetBaseMap == nullptr)
            break;
    }
    return FALSE;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code) {
    return DispatchMessageMap(WM_COMMAND, MAKELONG(id, code), 0, nullptr);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target) {
    return target != nullptr && target->DispatchMessageMap(WM_COMMAND, MAKELONG(m_nID, CN_UPDATE_COMMAND_UI),
                                                           reinterpret_cast<LPARAM>(this), nullptr);
}
