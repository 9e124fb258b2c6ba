#pragma once
// Pages drawn as grey PNG pictures into a folder (NAME.png each), through
// a StagingFolder: the pictures appear only when all are written. Worker
// threads compress the pictures while the next pages are drawn: compression
// costs more than drawing, so a long run goes several times faster. A page
// is drawn on one byte a pixel (paper_surface.h), and spare pages are kept
// only while they stay small, so that even pages at 1200 dpi fit in memory.
#include <cairo.h>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "render/staging_folder.h"

namespace render {

class PngPagePool {
 public:
  // `program` names the hidden staging folder; `dpi` the resolution;
  // `workers` the threads that compress (at least one).
  PngPagePool(const std::string& folder, std::string program, int dpi, int workers);
  ~PngPagePool();  // discards the pictures when not closed
  PngPagePool(const PngPagePool&) = delete;
  PngPagePool& operator=(const PngPagePool&) = delete;

  // Files the pictures must not replace (the input, say).
  void Protect(const std::vector<host::FileIdentity>& files) { staging_.Protect(files); }
  // Makes the folder when it is missing and starts the workers; false with `error`.
  bool Open(std::string& error);
  // A blank page of `width` x `height` points; draw on the context
  // returned (in points), then EndPage. Waits while every picture is busy.
  cairo_t* BeginPage(double width, double height);
  // Hands the page to a worker, to be written as `name` (page-0001.png,
  // say); false with `error` ("cannot write FOLDER/NAME: reason") when an
  // earlier picture could not be written.
  bool EndPage(const std::string& name, std::string& error);
  // Waits until every picture handed over is written; false with `error`
  // when one could not be.
  bool Wait(std::string& error);
  // Waits for every picture and moves them into the folder.
  bool Close(std::string& error);

  // The size in pixels of a page `points` long at `dpi`.
  static int PixelsOf(double points, int dpi);
  // Threads worth giving to compression on this machine.
  static int DefaultWorkers();

 private:
  // Files are made on the calling thread alone, and the workers take no
  // signals: a signal's handler, on that thread, removes every file made,
  // while the workers only go on writing into files already removed.
  struct Job {
    cairo_surface_t* surface;
    std::FILE* file;
    std::string name;
  };
  void Work();
  void Stop();
  cairo_surface_t* FreeSurface(int width, int height);
  bool MaySpare(int width, int height) const;

  StagingFolder staging_;
  int dpi_;
  int workers_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  std::vector<cairo_surface_t*> free_;  // surfaces no job holds
  int surfaces_ = 0;                    // made so far
  int busy_ = 0;                        // jobs being written
  bool stopping_ = false;
  std::string failure_;  // the first picture that could not be written
  cairo_surface_t* current_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace render
