#pragma once
// The printer, as the platform's Printer object: a drawing surface in twips over the printable area of the
// printer's paper that records each page of the job; EndDoc hands the job to the printing system, KillDoc drops it.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/drawing_surface.h"
#include "platform/printer/print_job.h"

namespace vb {

class PrinterObject : public DrawingSurface {
public:
  PrinterObject();

  const FontSpec& Font() const override { return font_; }
  void SetFont(const FontSpec& font) override { font_ = font; }
  Color ForeColor() const override { return foreColor_; }
  void SetForeColor(Color color) override { foreColor_ = color; }
  // Paper is white.
  Color BackColor() const override { return 0xFFFFFF; }

  // The orientation of the page being drawn while it is still blank, else of the pages that follow.
  int Orientation() const { return orientation_; }
  void SetOrientation(int orientation);
  // The printable area in the orientation.
  float ScaleWidth() const override;
  float ScaleHeight() const override;

  // Ends the page; the next drawing goes on a new one, the pen at the top left.
  void NewPage();
  // Ends the job: its pages go to the printing system, which raises when they cannot be printed. A job without a
  // drawing prints nothing. Either way the printer starts afresh.
  void EndDoc();
  // Drops the job unprinted; the printer starts afresh.
  void KillDoc();
  // The name the job goes to the printing system under: the document it prints.
  const std::string& DocName() const { return job_.Name; }
  void SetDocName(std::string name) { job_.Name = std::move(name); }

  // The pages of the job being drawn; empty before its first drawing.
  const std::vector<PrintedPage>& Pages() const { return job_.Pages; }
  // The number of the page being drawn, from 1.
  int Page() const;

protected:
  void Record(DrawOp op) override;
  float MeasureWidth(const std::string& line, const FontSpec& font) override;
  float LineHeight(const FontSpec& font) override;

private:
  const PaperFrame& Paper() const;
  // The page that takes the next drawing: the first of the job, or a new one after NewPage.
  PrintedPage& PageToDrawOn();
  void StartAfresh();
  FontSpec font_;
  Color foreColor_ = 0;
  int orientation_ = vbPRORPortrait;
  bool pageEnded_ = false;
  mutable std::optional<PaperFrame> paper_;
  PrintJob job_;
};

// The one printer of the program.
PrinterObject& Printer();

}  // namespace vb
