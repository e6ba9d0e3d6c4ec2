// Reading the command line one parameter at a time.
#include "platform/ui/CommandLineInfo.h"

#include <string_view>

// Builds the shell command, file name and deck folder from parameters that arrive one call at a
// time. An option that needs a value sets an expect flag, which the next plain parameter clears.
// Parameters must come in order with bLast on the final one, because missing values and the change
// from FileNew to FileOpen are settled only there.
void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast) {
  // After a mistake nothing more counts.
  if (m_nShellCommand == AppBadParameters) return;
  if (bFlag) {
    ParseParamFlag(pszParam);
  } else {
    ParseParamNotFlag(pszParam);
  }
  ParseLast(bLast);
}

void CCommandLineInfo::ParseParamFlag(const char* pszParam) {
  const std::string_view flag = pszParam;
  // A value still awaited comes before everything else, so even a known option fails here: "p"
  // followed by "nosplash" is a mistake.
  if (expectFile_) {
    Fail("printing needs a file name before option: " + std::string(flag));
  } else if (expectDeck_) {
    Fail("--deck needs a folder before option: " + std::string(flag));
  } else if (flag == "deck") {
    expectDeck_ = true;
  } else if (flag == "p" || flag == "print") {
    m_nShellCommand = FilePrint;
    expectFile_ = true;
  } else if (flag == "nosplash") {
    m_bShowSplash = FALSE;
  } else if (flag == "help" || flag == "?") {
    m_nShellCommand = AppShowHelp;
  } else if (flag == "version") {
    m_nShellCommand = AppShowVersion;
  } else {
    Fail("unknown option: " + std::string(flag));
  }
}

void CCommandLineInfo::ParseParamNotFlag(const char* pszParam) {
  // Checked before the file name, so "deck" followed by "a" and "b" gives folder a and file b.
  if (expectDeck_) {
    m_strDeckFolder = pszParam;
    expectDeck_ = false;
    return;
  }
  if (!m_strFileName.IsEmpty()) {
    Fail("only one file can be named: " + m_strFileName.str() + ", " + pszParam);
    return;
  }
  m_strFileName = pszParam;
  expectFile_ = false;
}

void CCommandLineInfo::ParseLast(BOOL bLast) {
  if (!bLast) return;
  if (expectFile_) Fail("printing needs a file name");
  if (expectDeck_) Fail("--deck needs a folder");
  // Only an untouched FileNew turns into FileOpen; a print request also has a file name and must
  // stay FilePrint.
  if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty()) m_nShellCommand = FileOpen;
  // Only a run that opens the program's window has a splash before it.
  if (m_nShellCommand != FileNew && m_nShellCommand != FileOpen) m_bShowSplash = FALSE;
}

void CCommandLineInfo::Fail(const CString& error) {
  m_strError = error;
  m_bShowSplash = FALSE;
  m_nShellCommand = AppBadParameters;
  // ParseLast still runs after a failure in the same call, and a flag left set would replace the
  // first error with its own.
  expectFile_ = false;
  expectDeck_ = false;
}
