#include "tabwnd/SEC3DTabWnd.h"
