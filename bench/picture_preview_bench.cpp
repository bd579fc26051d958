// The image picker's preview of pictures far past a logo's size: a click on a 200 MB bitmap, on a
// 200 MB JPEG, on a small file whose header claims a huge picture, and on the slowest pictures
// the preview still shows (a progressive JPEG of noise just under the largest file, one of just
// under the most pixels, one of the most scans), and on a small JPEG of 2,000 scans, each from the
// person's click in the list to the picker drawn again. The sample game's own logo is beside them,
// and a plain read of the same file is each one's baseline. N is the file's size in MB; "peak_MB"
// is how far the process's peak memory grew during the click, "file_MB" the file's size.
//
// Measured through the real front end on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QListWidget>
#include <QRandomGenerator>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/editor.h"
#include "common/line_file.h"
#include "common/paths.h"
#include "qt/front_end.h"
#include "qt/qt_desktop.h"
#include "tools/qt_tour.h"

namespace fs = std::filesystem;

namespace {

QApplication& application() {
  static tour::SmallOffscreenScreen screen;
  static int argc = 1;
  static char name[] = "bench_picture_preview";
  static char* argv[] = {name, nullptr};
  // Never destroyed: the application outlives main (see long_line_bench.cpp).
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

void put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
}

// The 54-byte header of a 24-bit bitmap of width x height pixels, top row last.
std::string bitmapHeader(std::uint32_t width, std::uint32_t height) {
  const std::uint32_t row = (width * 3 + 3) / 4 * 4;
  std::string header(54, '\0');
  header[0] = 'B';
  header[1] = 'M';
  put32(header, 2, static_cast<std::uint32_t>(54 + static_cast<std::uint64_t>(row) * height));
  put32(header, 10, 54);
  put32(header, 14, 40);
  put32(header, 18, width);
  put32(header, 22, height);
  header[26] = 1;   // one plane
  header[28] = 24;  // bits a pixel
  return header;
}

// A bitmap of 8192 x 8192 pixels: 192 MiB of colour bands.
void writeHugeBitmap(const fs::path& file) {
  const std::uint32_t side = 8192;
  std::ofstream out(file, std::ios::binary);
  out << bitmapHeader(side, side);
  std::string row(side * 3, '\0');
  for (std::uint32_t y = 0; y < side; ++y) {
    for (std::uint32_t x = 0; x < side; ++x) {
      row[x * 3] = static_cast<char>(x / 32);
      row[x * 3 + 1] = static_cast<char>(y / 32);
      row[x * 3 + 2] = static_cast<char>((x + y) / 64);
    }
    out.write(row.data(), static_cast<std::streamsize>(row.size()));
  }
}

// A JPEG of width x height pixels at the best quality: of noise, which packs worst (about 2
// bytes a pixel, decoded slowest, and slower still when progressive), or of a smooth blend; with
// comments after its first marker that take it to at least `padded` bytes.
enum class Content { Noise, Blend };
void writeJpeg(const fs::path& file, int width, int height, Content content,
               bool progressive = false, std::size_t padded = 0) {
  QImage picture(width, height, QImage::Format_RGB888);
  QRandomGenerator random(46);
  for (int y = 0; y < height; ++y) {
    uchar* line = picture.scanLine(y);
    for (int x = 0; x < width * 3; ++x)
      line[x] = static_cast<uchar>(
          content == Content::Noise ? random.bounded(256) : (x / 3 + y) * 255 / (width + height));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpg");
  writer.setQuality(100);
  writer.setProgressiveScanWrite(progressive);
  writer.write(picture);
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.constData(), 2);  // the start of the picture
  const std::string comment = std::string("\xFF\xFE\xFF\xFF", 4) + std::string(65533, 'c');
  for (std::size_t size = static_cast<std::size_t>(bytes.size()); size < padded;
       size += comment.size())
    out << comment;
  out.write(bytes.constData() + 2, bytes.size() - 2);
}

// Repeats the smallest scan of a JPEG file (a scan's header and coded data, up to the next scan
// or the end) until it has `scans` scans in all: more than a decoder expects, but it decodes them
// all, each over the whole picture.
void repeatSmallestScan(const fs::path& file, int scans) {
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::size_t> starts;
  for (std::size_t at = bytes.find("\xFF\xDA"); at != std::string::npos;
       at = bytes.find("\xFF\xDA", at + 2))
    starts.push_back(at);
  starts.push_back(bytes.size() - 2);  // the end, FF D9
  std::string smallest;
  for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
    if (smallest.empty() || starts[i + 1] - starts[i] < smallest.size())
      smallest = bytes.substr(starts[i], starts[i + 1] - starts[i]);
  }
  for (int has = static_cast<int>(starts.size()) - 1; has < scans; ++has)
    bytes.insert(starts.back(), smallest);
  std::ofstream(file, std::ios::binary) << bytes;
}

// A scratch copy of the sample game, made once and current for the whole run, with the pictures
// in its Images folder.
void usePictureGame() {
  static const std::unique_ptr<tour::ScratchGame> game = [] {
    auto made = std::make_unique<tour::ScratchGame>(tour::sampleGame(), std::cerr);
    writeHugeBitmap("Images/huge.bmp");
    writeJpeg("Images/huge.jpg", 5600, 5600, Content::Noise, false, 200u << 20);
    // The slowest pictures still shown: just under the limits of the file's size and of pixels.
    writeJpeg("Images/largest.jpg", 2400, 2400, Content::Noise, true);
    writeJpeg("Images/most_pixels.jpg", 4000, 4000, Content::Blend, true);
    writeJpeg("Images/most_scans.jpg", 4000, 4000, Content::Blend, true);
    repeatSmallestScan("Images/most_scans.jpg", ui::ImageBox::mostScans);
    writeJpeg("Images/many_scans.jpg", 4000, 4000, Content::Blend, true);
    repeatSmallestScan("Images/many_scans.jpg", 2000);
    std::ofstream("Images/lying.bmp", std::ios::binary) << bitmapHeader(60000, 60000) << "BGR";
    return made;
  }();
}

// A field of the process's memory in /proc/self/status, in bytes: "VmRSS:" what it holds now,
// "VmHWM:" its peak since the last reset, which starts it afresh at what it holds now.
std::uint64_t memory(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  std::uint64_t kilobytes = 0;
  while (status >> word) {
    if (word == field) status >> kilobytes;
  }
  return kilobytes * 1024;
}
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The editor on the real desktop with the picker open over "Step 1 of 8" of the sample game's
// first promotion; each dialog is answered the way that changes least as soon as it is up.
struct Session {
  front::QtDesktop desktop;
  Editor editor{desktop};
  front::FrontEnd screen{front::windowsOf(editor)};
  tour::DialogWatch person{[](QWidget* dialog) { tour::answerLeast(dialog); }};
  Session() {
    desktop.attach(screen);
    editor.start();
    screen.flush();
    click(editor.form15, "Edit Data For New Games");
    click(editor.form14, "Edit The Promotions Files");
    click(editor.form1, "Edit an Existing Promotion");
    pick(editor.form2.File1, "dvw.fed");
    click(editor.form2, "Edit This Promotion");
    tour::clickOnScreen(screen, editor.form3.Command3);  // "..." beside the logo
    QApplication::processEvents();
  }
  void click(ui::Form& form, const std::string& caption) {
    for (ui::Control* control : form.controls()) {
      auto* button = dynamic_cast<ui::CommandButton*>(control);
      if (button && button->caption() == caption) tour::clickOnScreen(screen, *button);
    }
    QApplication::processEvents();
  }
  // The person clicks the entry of this name in a file list, and the picker is drawn again.
  void pick(ui::FileListBox& files, const std::string& name) {
    auto* list = qobject_cast<QListWidget*>(screen.widget(files));
    if (!list) return;
    for (int row = 0; row < list->count(); ++row) {
      if (list->item(row)->text() == QString::fromStdString(name)) list->setCurrentRow(row);
    }
    QApplication::processEvents();
    if (QWidget* window = screen.window(files.form())) window->grab();
  }
};

// From the click on `name` in the picker's list to the picker drawn again, after a click on the
// sample game's logo; the file's size and the growth of the peak memory beside it.
void Preview(benchmark::State& state, const std::string& name) {
  application();
  usePictureGame();
  const std::uint64_t size = common::stampOf(common::picturePath(name)).size;
  std::uint64_t grown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<Session>();
    session->pick(session->editor.form16.File1, "dvw_logo.jpg");
    resetPeakMemory();
    const std::uint64_t before = memory("VmRSS:");
    state.ResumeTiming();
    session->pick(session->editor.form16.File1, name);
    state.PauseTiming();
    grown = std::max(grown, memory("VmHWM:") - before);
    session.reset();
    state.ResumeTiming();
  }
  state.counters["file_MB"] = static_cast<double>(size) / (1 << 20);
  state.counters["peak_MB"] = static_cast<double>(grown) / (1 << 20);
}

// A plain read of the same file's bytes.
void PlainRead(benchmark::State& state, const std::string& name) {
  application();
  usePictureGame();
  for (auto _ : state) {
    std::string bytes;
    benchmark::DoNotOptimize(common::readBytes(common::picturePath(name), bytes));
  }
}

// Registers the preview of one picture and its baseline, as "<operation>/<size in MB>".
void measure(const std::string& operation, const std::string& name, int megabytes) {
  const std::string n = "/" + std::to_string(megabytes);
  benchmark::RegisterBenchmark((operation + n).c_str(), Preview, name)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::RegisterBenchmark((operation + "_Baseline" + n).c_str(), PlainRead, name)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
}

const bool registered = [] {
  measure("PreviewSampleLogo", "dvw_logo.jpg", 0);
  measure("PreviewLargestShownJpeg", "largest.jpg", 8);
  measure("PreviewMostPixelsShown", "most_pixels.jpg", 0);
  measure("PreviewMostScansShown", "most_scans.jpg", 0);
  measure("PreviewJpegOf2000Scans", "many_scans.jpg", 0);
  measure("PreviewLyingBitmapHeader", "lying.bmp", 0);
  measure("Preview200MBBitmap", "huge.bmp", 192);
  measure("Preview200MBJpeg", "huge.jpg", 200);
  return true;
}();

}  // namespace
