// Opens a database from another process and prints the error number it got (0 when it opened).
#include <cstdio>

#include "platform/dao/dao.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  int number = 0;
  try {
    vb::dao::Database db = vb::dao::DBEngine::OpenDatabase(argv[1], true, false, std::string(";pwd=") + argv[2]);
    db.Close();
  } catch (const vb::dao::DaoError& e) {
    number = e.Number;
  }
  std::printf("%d\n", number);
  return 0;
}
