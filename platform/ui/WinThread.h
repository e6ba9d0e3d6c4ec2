// CWinThread: the user-interface thread; every message the host delivers passes its
// PreTranslateMessage before dispatch.
#pragma once

#include "platform/ui/CmdTarget.h"

class CWnd;

class CWinThread : public CCmdTarget {
public:
  CWinThread();
  ~CWinThread() override;
  CWinThread(const CWinThread&) = delete;
  CWinThread& operator=(const CWinThread&) = delete;

  CWnd* m_pMainWnd = nullptr;

  // Offers the message to its window and that window's parents, innermost first.
  virtual BOOL PreTranslateMessage(MSG* msg);
  // Called by the host when no message waits; true asks for more idle time.
  virtual BOOL OnIdle(long count);
};

// The thread object of this process, or nullptr (tests without an application).
CWinThread* AfxGetThread();
// Offers a message to its window and that window's parents up to the first top-level one.
BOOL AfxWalkPreTranslateTree(MSG* msg);
CWnd* AfxGetMainWnd();
