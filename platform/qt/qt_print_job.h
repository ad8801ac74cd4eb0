// A print job on the default printer through Qt's print support: the pages are kept as they
// come and drawn on the printer when the document ends, so a job dropped on the way never
// reaches it.
#pragma once

#include <QPrinter>
#include <QPrinterInfo>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/printing.h"

namespace platform {

class QtPrintJob {
  public:
    // Null when there is no default printer or it cannot be used.
    static std::unique_ptr<QtPrintJob> OpenDefaultPrinter();
    explicit QtPrintJob(const QPrinterInfo& printer);

    // The printable page in device pixels.
    Size page() const;

    // As the back end's print calls: 0, or the spooler's code of the failure.
    int startDocument(std::string_view name);
    int startPage();
    void addText(const PrintedText& text);
    int endPage();
    int endDocument();

  private:
    QPrinter printer_;
    std::vector<std::vector<PrintedText>> pages_;
    bool documentStarted_ = false;
    bool pageOpen_ = false;
};

} // namespace platform
