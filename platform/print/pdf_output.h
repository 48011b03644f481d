// Pages into a PDF file. The file is written under a temporary name beside its target and put in
// place by Finish, so a dropped or failed document leaves any old file of that name as it was.
#pragma once

#include <QFile>
#include <QPdfWriter>
#include <memory>
#include <string>

#include "platform/print/page_layout.h"
#include "platform/print/painted_output.h"
#include "platform/rtl/atomic_file.h"

namespace platform::print {

class PdfOutput final : public PaintedOutput {
public:
    // An output for the file a DOS path names; null when it cannot be created there.
    static std::unique_ptr<PdfOutput> Create(const std::string& dos_path, const std::string& title,
                                             const PageSetup& setup);
    ~PdfOutput() override;

    bool Finish() override;

private:
    PdfOutput(const std::string& dos_path, const std::string& title, const PageSetup& setup);
    QPagedPaintDevice& Device() override { return writer_; }

    rtl::AtomicFileWriter file_;
    QFile stream_;
    QPdfWriter writer_;
};

}  // namespace platform::print
