#pragma once
// Pages drawn as grey PNG pictures into a folder like PngPages, with the
// pictures compressed by worker threads while the next pages are drawn:
// compression costs more than drawing, so a long run goes several times
// faster. The pictures appear only when all are written.
#include <cairo.h>

#include <condition_variable>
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

  // Makes the folder when it is missing and starts the workers; false with `error`.
  bool Open(std::string& error);
  // A blank page of `width` x `height` points; draw on the context
  // returned (in points), then EndPage. Waits while every picture is busy.
  cairo_t* BeginPage(double width, double height);
  // Hands the page to a worker, to be written as `name`; false with
  // `error` when an earlier picture could not be written.
  bool EndPage(const std::string& name, std::string& error);
  // Waits for every picture and moves them into the folder.
  bool Close(std::string& error);

 private:
  struct Job {
    cairo_surface_t* surface;
    std::string name;
  };
  void Work();
  void Stop();
  cairo_surface_t* FreeSurface(int width, int height);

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
