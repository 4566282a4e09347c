// Play codes: "A-B-kind" names of a plan.
