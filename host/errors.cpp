#include "host/errors.hpp"

namespace boilerfn {
namespace {

char text1[] = " zakres temperatur dla tej funkcji: (0.01 - 374.12 Cels.)";
char text2[] = " zakres cisnien dla tej funkcji: (0.0006112 - 22.115 MPa)";
char text3[] = " zakres temperatur dla tej funkcji: (0.01 - 800.00 Cels.)";
char text4[] = " zakres cisnien dla tej funkcji: (0.0006112 - 100.00 MPa)";
char text5[] = " error 5       !";
char text6[] = " error 6       !";
char text7[] = " error 7       !";
char text8[] = " error 8       !";
char text9[] = " error 9       !";
char text10[] = " error 10      !";
char text11[] = " Uwaga: dla R<1.0 -> p>1 ";
char text12[] = " Uwaga: dla R>1.0 -> p>1/R";
char text13[] = " 13                   ";
char text14[] = " 14                   ";
char text15[] = " 15                   ";

} // namespace

char* errorMessages[kErrorCount] = {
    text1, text2,  text3,  text4,  text5,  text6,  text7,  text8,
    text9, text10, text11, text12, text13, text14, text15,
};

} // namespace boilerfn
