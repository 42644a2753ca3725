/*
 * Composes the text report of one section as a lead, a heading and a body. A section that is not
 * done gets its two messages as the body; a finished one gets its cage mark, a block for each
 * group of bars, and the cage weight. Columns are made with tabs, and their number varies with the
 * length of the label, so rewording a label may call for a different number of tabs.
 */
#include "model/ResultReport.h"

#include "model/NumberFormat.h"
#include "model/Section.h"

namespace dunmalet {

ResultReport BuildResultReport(const Section& s)
{
    ResultReport r;
    r.lead = "\t\t\t";
    r.heading = "Сечение №\t" + numberformat::Unsigned(s.number) + "\n";
    std::string& b = r.body;
    if (!s.IsDone()) {
        b = "\nОшибки в расчете:\n\n" + s.longitudinalMessage + "\n" + s.transverseMessage;
        return r;
    }
    // These row beginnings are shared by several blocks and start with a line break, because the
    // diameter row before them ends without one.
    const char* const count = "\nКоличество стержней\t\t\t\t\tшт\t";
    const char* const step = "\nШаг стержней\t\t\t\t\t\tмм\t";
    b += "\nМарка каркаса\t\t" + numberformat::Unsigned(s.spatialCageMark) + "\n\n";
    b += "Диаметр верхней продольной арматуры\t\t\tмм\t" + numberformat::Unsigned(s.topBarDiameter) + "  A-III (A400)";
    b += count + numberformat::Unsigned(s.flatCageCount) + "\n\n";
    b += "Диаметр нижней продольной арматуры\t\t\tмм\t" + numberformat::Unsigned(s.bottomBarDiameter) + "  A-III (A400)";
    b += count + numberformat::Unsigned(s.flatCageCount) + "\n\n";
    b += "Диаметр поперечных стержней на продольных каркасах\tмм\t" + numberformat::Unsigned(s.verticalBarDiameter) +
         "  A-I (A240)";
    // Four places without decimals, padded on the right: a spacing of 200 becomes "200" and one
    // blank.
    b += step + numberformat::FixedLeft(s.verticalBarSpacing, 4, 0) + "\n\n";
    b += "Диаметр верхних поперечных стержней\t\t\tмм\t" + numberformat::Unsigned(s.topTransverseDiameter) + "  A-I (A240)";
    b += step + numberformat::FixedLeft(s.topTransverseSpacing, 4, 0) + "\n\n";
    // The fixed minimum bar is named with its new class first, the calculated one the other way round.
    b += "Диаметр нижних поперечных стержней\t\t\tмм\t" + numberformat::Unsigned(s.bottomTransverseDiameter) +
         (s.bottomTransverseCalculated == 0 ? "  A240 (A-I)" : "  A-III (A400)");
    b += step + numberformat::FixedLeft(s.bottomTransverseSpacing, 4, 0) + "\n\n";
    // The width of 5 is a minimum: 7.5 gives "7.50" and a blank, while 123.456 gives "123.46" in
    // full.
    b += "Общий вес объемного каркаса\t\t\t\tкг\t" + numberformat::FixedLeft(s.cageWeight, 5, 2) + "\n\n";
    return r;
}

}  // namespace dunmalet
