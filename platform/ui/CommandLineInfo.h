// CCommandLineInfo: what the command line asks of the program, built one parameter at a time.
#pragma once

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CCommandLineInfo {
public:
  enum {
    FileNew,
    FileOpen,
    FilePrint,
    FilePrintTo,
    FileDDE,
    AppUnregister,
    AppShowHelp,      // --help: print the usage, end
    AppShowVersion,   // --version: print the version, end
    AppBadParameters, // a mistake on the command line: m_strError says what
    FileNothing = -1,
  };

  CCommandLineInfo() = default;
  virtual ~CCommandLineInfo() = default;

  // One parameter: `bFlag` when it was an option, given without its "-", "--" or "/";
  // `bLast` for the last one.
  virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);

  BOOL m_bShowSplash = TRUE;
  BOOL m_bRunEmbedded = FALSE;
  BOOL m_bRunAutomated = FALSE;
  int m_nShellCommand = FileNew;
  CString m_strFileName;
  CString m_strError;
  CString m_strDeckFolder; // --deck DIR: the folder of the user's own deck

protected:
  void ParseParamFlag(const char* pszParam);
  void ParseParamNotFlag(const char* pszParam);
  void ParseLast(BOOL bLast);
  void Fail(const CString& error);

private:
  bool expectFile_ = false; // an option that takes the next parameter as its file
  bool expectDeck_ = false; // --deck, whose folder comes next
};
