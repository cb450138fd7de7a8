#pragma once

namespace printing {
struct PrintCall;
}

// The clinic's prescriptions, each filling one prescription layout of
// TRpt_C_F from a medical record and printing or previewing it.
namespace TZwVar {

// "样式一" (style number 1) and "样式二(临床诊断)" (2): the prescription with
// the fee row.
void PrintRecipe(const printing::PrintCall& call);
// "样式三(门诊病历)".
void PrintOutpatientRecord(const printing::PrintCall& call);
// "样式四(处方笺)".
void PrintRecipeSheet(const printing::PrintCall& call);
// "样式五(注射单)".
void PrintInjectionSheet(const printing::PrintCall& call);
// "样式六(调配者)".
void PrintRecipeWithDispenser(const printing::PrintCall& call);

} // namespace TZwVar

namespace printing::recipes {

// Adds the five under their dispatch names ("TZwVar.PrintRecipe" …).
void RegisterRecipes();

} // namespace printing::recipes
