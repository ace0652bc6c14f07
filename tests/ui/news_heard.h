// What the window announces to screen readers, collected in place of telling them for as long as
// the collector lives.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

class NewsHeard {
 public:
  NewsHeard();
  ~NewsHeard();
  NewsHeard(const NewsHeard&) = delete;
  NewsHeard& operator=(const NewsHeard&) = delete;

  const std::vector<std::string>& All() const { return news_; }
  // The latest news, or "" when there was none.
  std::string Last() const { return news_.empty() ? std::string() : news_.back(); }
  void Clear() { news_.clear(); }

 private:
  std::vector<std::string> news_;
  std::function<void(const std::string&)> previous_;
};

}  // namespace testing_support
