/*
 * Runs the baker from the command line: it bakes a whole source folder or, given a sheet, draws
 * the models of one source into a single PNG. Errors of the sources are printed one to a line, and
 * an exception ends the run with its message; both lead to exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "bake/baker.h"
#include "bake/model/model_format.h"

int main(int argc, char** argv) try {
    Bake::Options options;
    options.version = Bake::FileStamp(argv[0]);
    // Set before parsing, so that it stays as the default when `--threads` is not given.
    options.threads = std::thread::hardware_concurrency();

    CLI::App app("Turns the readable asset sources into the files that the game loads.");
    app.add_option("SOURCE_DIR", options.sourceFolder)->required()->check(CLI::ExistingDirectory);
    app.add_option("OUTPUT", options.outputFolder)->required();
    app.add_option("-j,--threads", options.threads, "Sources to bake at a time");
    std::string sheet, only;
    app.add_option("--sheet", sheet, "Bakes nothing; draws this .model source into the PNG file OUTPUT");
    app.add_option("--only", only, "Shows these models of the sheet in detail, for example 'Pig,Zombie*'");
    CLI11_PARSE(app, argc, argv);

    if (!sheet.empty()) {
        // This job never writes: the sheet's bytes come back directly, and OUTPUT names a file
        // here.
        Bake::Job job(sheet, [&](const auto& file) { return Bake::ReadWhole(options.sourceFolder / file); });
        Bake::WriteWhole(std::filesystem::absolute(options.outputFolder), Bake::DrawModelSheet(job, only));
        return 0;
    }

    const Bake::Report report = Bake::BakeFolder(options);
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    if (!report.baked.empty()) fmt::print("Baked {} asset sources\n", report.baked.size());
    return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return 1;
}
