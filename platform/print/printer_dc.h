// Printer device contexts and the printing escapes. Two printer drivers are built into the
// layer: "PDF" prints to the PDF file that the port names (a DOS path), "QTPRINT" to the
// system's printers, a device being a printer's name. A printer context draws on a page of
// the printer's paper at 300 dots per inch; NEWFRAME hands the page to the printer and starts
// a blank one, and only pages that NEWFRAME ended are printed.
#pragma once

#include "platform/base/wintypes.h"
#include "platform/print/devmode.h"

inline constexpr int NEWFRAME = 1;
inline constexpr int ABORTDOC = 2;
inline constexpr int STARTDOC = 10;
inline constexpr int ENDDOC = 11;

// Escape failures.
inline constexpr int SP_ERROR = -1;
inline constexpr int SP_OUTOFDISK = -4;

// A device context for a device of a driver, with the settings of the device-mode record (or
// the driver's defaults when it is null); null for an unknown driver or device, or a "PDF"
// context without a port.
HDC CreateDC(const char* driver, const char* device, const char* port, const DEVMODE* settings);

// The printing escapes on a printer context: STARTDOC (the input is the document's name, count
// its length) opens a document, NEWFRAME ends a page, ENDDOC closes the document so that it is
// printed, ABORTDOC drops it. A positive value on success, SP_ERROR or SP_OUTOFDISK on failure;
// a failure drops the document. DeleteDC of a context with an open document drops it as well.
int Escape(HDC dc, int escape, int count, const char* input, void* output);
