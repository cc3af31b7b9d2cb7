// The figures a solve can be kept or shared for, as the history names them:
// the rows of the figure table.
#pragma once

#include "figure_table/figure_table.h"

namespace orv::history {

using calc::FigureInfo;
using calc::FigureKey;
using calc::FigureList;
using calc::FigureOfScreen;
using calc::FigureResult;
using calc::Figures;
using calc::FigureScreen;
using calc::FindFigure;
using calc::HasKey;
using calc::IsAngleName;
using calc::NumberReading;
using calc::SecondView;

}  // namespace orv::history
