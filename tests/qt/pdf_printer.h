// A print server of the test's own on this machine, with a PDF printer as its default, for the
// tests that print through the real Qt back end; everything it makes lies in the test's folder
// and is removed afterwards, and the server is stopped. The print clients keep to the first
// server a process used, so a process starts one and prints all its jobs on it.
#pragma once

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <sys/types.h>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

class PdfPrinter {
  public:
    // Starts the server and makes the printer its default; the print clients of this process
    // use it from now on.
    PdfPrinter();
    ~PdfPrinter();
    PdfPrinter(const PdfPrinter&) = delete;
    PdfPrinter& operator=(const PdfPrinter&) = delete;

    // Why the printer is not ready; empty when it is.
    const std::string& failure() const { return failure_; }

    // The next PDF file the printer writes, once it is whole (never one given before); empty
    // when none came in time.
    std::filesystem::path waitForPdf(std::chrono::seconds timeout) const;

  private:
    bool start();
    void stop();

    TempFolder folder_;
    std::string queue_;
    std::filesystem::path queueSettings_; // the PDF back end's settings for the queue
    pid_t server_ = -1;
    std::string failure_;
    mutable std::set<std::filesystem::path> taken_; // the PDFs waitForPdf has given
};

// Points the print clients of this process at a server that is not there: no printer at all.
void UseNoPrintServer(const TempFolder& folder);

// The text of a PDF file with its layout kept; pages end with a form feed.
std::string PdfText(const std::filesystem::path& pdf);
