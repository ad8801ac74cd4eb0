// A print job on the default printer through Qt's print support.
#include "platform/qt/qt_print_job.h"

#include <QPainter>

#include "platform/qt/qt_painting.h"
#include "platform/qt/text_codec.h"

namespace platform {

// Records a print job page by page in pages_ and draws nothing until endDocument replays it on the
// printer. The calls must come in order: startDocument once, then startPage, addText and endPage
// for each page, then endDocument. Two flags, documentStarted_ and pageOpen_, hold that order, and
// a call out of turn gets kPrintErrorGeneral, or is ignored in the case of addText.
std::unique_ptr<QtPrintJob> QtPrintJob::OpenDefaultPrinter() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
        return nullptr;
    }
    auto job = std::make_unique<QtPrintJob>(printer);
    if (!job->printer_.isValid() || job->page().width <= 0 || job->page().height <= 0) {
        return nullptr;
    }
    return job;
}

// Positions reach the painter unscaled, so callers must lay texts out in the pixels of page(). A
// page 8 inches across at 600 dots per inch is 4800 wide.
QtPrintJob::QtPrintJob(const QPrinterInfo& printer) : printer_(printer, QPrinter::HighResolution) {}

Size QtPrintJob::page() const {
    return {printer_.width(), printer_.height()};
}

int QtPrintJob::startDocument(std::string_view name) {
    if (documentStarted_) {
        return kPrintErrorGeneral;
    }
    printer_.setDocName(FromWindows1252(name));
    documentStarted_ = true;
    return 0;
}

int QtPrintJob::startPage() {
    if (!documentStarted_ || pageOpen_) {
        return kPrintErrorGeneral;
    }
    // The page is kept even if no text follows, so it still prints as a blank sheet.
    pages_.emplace_back();
    pageOpen_ = true;
    return 0;
}

void QtPrintJob::addText(const PrintedText& text) {
    if (pageOpen_) {
        pages_.back().push_back(text);
    }
}

int QtPrintJob::endPage() {
    if (!pageOpen_) {
        return kPrintErrorGeneral;
    }
    pageOpen_ = false;
    return 0;
}

int QtPrintJob::endDocument() {
    if (!documentStarted_ || pageOpen_ || pages_.empty()) {
        return kPrintErrorGeneral;
    }
    QPainter painter;
    if (!painter.begin(&printer_)) {
        return kPrintErrorGeneral;
    }
    painter.setPen(Qt::black);
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        // Beginning the painter already opened the first page, so three pages need only two
        // newPage() calls.
        if (page > 0 && !printer_.newPage()) {
            painter.end();
            return kPrintErrorGeneral;
        }
        for (const PrintedText& text : pages_[page]) {
            painter.setFont(QtFont(text.font));
            PaintText(painter, text.at.x, text.at.y, FromWindows1252(text.text), text.alignment,
                      text.reference == VerticalReference::Bottom, nullptr);
        }
    }
    if (!painter.end()) {
        return kPrintErrorGeneral;
    }
    // The drawing calls report no errors themselves, so the printer's state is read once the
    // painter has ended.
    switch (printer_.printerState()) {
    case QPrinter::Error:
        return kPrintErrorGeneral;
    case QPrinter::Aborted:
        return kPrintErrorAbortedBySpooler;
    default:
        return 0;
    }
}

} // namespace platform
